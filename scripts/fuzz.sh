#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each target for SEGUNDOS seconds
# (60 by default), one after another, from its seeds and the inputs kept by earlier runs.
#   scripts/fuzz.sh [SEGUNDOS] [ALVO...]
# An input that makes a target fail is copied to tests/fuzz/regressao/<target>/, where
# CTest feeds it to the target in every build; the script then ends with status 1.
# Each target's figures (executions, coverage, features) are printed at its end and kept
# in build-fuzz/fuzz/<target>.log.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
shift || true
case "$segundos" in ''|*[!0-9]*) echo "uso: scripts/fuzz.sh [SEGUNDOS] [ALVO...]" >&2; exit 2 ;; esac

"$raiz/scripts/dependencias.sh"
"$raiz/scripts/dependencias.sh" --fuzz
build="$raiz/build-fuzz"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANT_FUZZ=ON >/dev/null
cmake --build "$build"

lista="$build/fuzz/alvos.txt"
falhas=0
while IFS=$'\t' read -r nome programa regressao sementes; do
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$nome"; then continue; fi
  corpus="$build/fuzz/corpus/$nome"
  achados="$build/fuzz/achados/$nome"
  mkdir -p "$corpus" "$achados"
  # libFuzzer takes folders only: the seed files are copied into the working corpus,
  # which also keeps what earlier runs found.
  entradas=("$corpus")
  IFS='|' read -r -a extras <<< "$sementes"
  for s in "${extras[@]}"; do
    if [ -d "$s" ]; then entradas+=("$s"); elif [ -f "$s" ]; then cp -n "$s" "$corpus/"; fi
  done
  [ -d "$regressao" ] && entradas+=("$regressao")
  echo "== $nome ($segundos s)"
  # The seeds may be large (a climate year, the map grids): the longest one sets max_len,
  # never below libFuzzer's usual 4096 bytes.
  maior=$(find "${entradas[@]}" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)
  [ "${maior:-0}" -lt 4096 ] && maior=4096
  set +e
  (cd "$achados" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "$programa" -max_total_time="$segundos" -max_len="$maior" -timeout=30 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$achados/" "${entradas[@]}") > "$build/fuzz/$nome.log" 2>&1
  rc=$?
  set -e
  grep -E '^#[0-9]+.*(DONE|INITED)|^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' \
    "$build/fuzz/$nome.log" | tail -5 || true
  if [ $rc -ne 0 ]; then
    falhas=1
    for a in "$achados"/crash-* "$achados"/leak-* "$achados"/timeout-* "$achados"/oom-*; do
      [ -e "$a" ] || continue
      mkdir -p "$regressao"
      cp "$a" "$regressao/"
      echo "$nome: falha guardada em ${regressao#"$raiz"/}/$(basename "$a")" >&2
    done
    tail -40 "$build/fuzz/$nome.log" >&2
  fi
done < "$lista"
exit $falhas
