#!/usr/bin/env bash
# Compares quorvant-cli fv with pvlib's own PVWatts functions and the energy of synthetic
# years with that of the measured INMET years; see tools/valida_fv.py. Needs
# build/bin/quorvant-cli (cmake --build build) and pvlib's source in ../shared/pvlib.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" python3 python3-numpy python3-pandas python3-scipy python3-h5py python3-requests
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="${PVLIB:-$raiz/../shared/pvlib}" \
  exec /usr/bin/python3 "$raiz/tools/valida_fv.py" --cli "${QUORVANT_CLI:-$raiz/build/bin/quorvant-cli}" "$@"
