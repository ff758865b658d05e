#!/usr/bin/env bash
# Compares generated climate years with the measured files of ../shared/data/validation
# (or, with --estacoes, measures the temperature of four stations); see
# tools/avalia_modelos.py. Needs build/bin/quorvant-cli (cmake --build build).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" python3 python3-matplotlib
PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 "$raiz/tools/avalia_modelos.py" --cli "${QUORVANT_CLI:-$raiz/build/bin/quorvant-cli}" "$@"
