#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# With arguments, installs those packages instead (the data tools use this);
# --lista prints the build's list, one package a line. dpkg-dev and file are for the
# Debian package (its library dependencies), which the tests build too.
# --fuzz installs what the fuzz build (scripts/fuzz.sh) needs besides: clang and its
# runtime libraries (libFuzzer and the sanitizers); --lista-fuzz prints that list.
set -euo pipefail

pacotes=(cmake ninja-build g++ pkg-config
         qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev libgl-dev
         libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev dpkg-dev file
         fonts-dejavu-core qt6-translations-l10n)
pacotes_fuzz=(clang libclang-rt-14-dev)
if [ "${1:-}" = "--lista" ]; then printf '%s\n' "${pacotes[@]}"; exit 0; fi
if [ "${1:-}" = "--lista-fuzz" ]; then printf '%s\n' "${pacotes_fuzz[@]}"; exit 0; fi
if [ "${1:-}" = "--fuzz" ]; then set -- "${pacotes_fuzz[@]}"; fi
if [ $# -gt 0 ]; then pacotes=("$@"); fi

faltam=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltam+=("$p")
  fi
done
[ ${#faltam[@]} -eq 0 ] && exit 0

echo "Instalando pacotes: ${faltam[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${faltam[@]}"
