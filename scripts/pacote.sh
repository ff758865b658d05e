#!/usr/bin/env bash
# Builds the Debian package quorvant_<versão>_amd64.deb and checks it with dpkg-deb and
# lintian (errors fail, warnings are shown):
#   scripts/pacote.sh [--build PASTA_DE_BUILD] [PASTA_DE_SAÍDA]
# Without --build it configures and builds build-pacote/; with it, it packages a tree
# already built. The package goes to PASTA_DE_SAÍDA (default: the repository's root).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build=""
if [ "${1:-}" = "--build" ]; then build="$(cd "$2" && pwd)"; shift 2; fi
saida="$(mkdir -p "${1:-$raiz}" && cd "${1:-$raiz}" && pwd)"
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/dependencias.sh" lintian
if [ -z "$build" ]; then
  build="$raiz/build-pacote"
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVANT_BUILD_TESTS=OFF -DQUORVANT_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build"
fi
rm -rf "$build/pacote"
(cd "$build" && cpack -G DEB -B "$build/pacote" >/dev/null)
deb="$(ls "$build"/pacote/quorvant_*_amd64.deb)"
dpkg-deb -I "$deb"
lintian --fail-on error --info "$deb"
cp "$deb" "$saida/"
echo "Pacote: $saida/$(basename "$deb")"
