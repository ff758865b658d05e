#!/usr/bin/env bash
# Builds the program and starts it: scripts/executar.sh [--home PASTA]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$raiz/build" --target quorvant quorvant-cli dados-instalador pasta_programa
exec "$raiz/build/bin/quorvant" "$@"
