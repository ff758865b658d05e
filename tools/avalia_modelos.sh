#!/usr/bin/env bash
# Compares generated climate years with the measured files of ../shared/data/validation,
# ../shared/data/inmet, SONDA and ../shared/data/inmet2024 (the climate's character)
# (or, with --estacoes, measures the temperature of four stations); see
# tools/avalia_modelos.py. Needs build/bin/quorvant-cli (cmake --build build).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" python3 python3-matplotlib python3-numpy
PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 "$raiz/tools/avalia_modelos.py" --cli "${QUORVANT_CLI:-$raiz/build/bin/quorvant-cli}" "$@"
