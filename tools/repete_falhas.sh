#!/bin/bash
# Repeats the data-loss runs against a build: commands killed at random moments, and
# commands run on small disks that fill. Nothing may be lost and no command may report
# success for a file it did not write whole.
#
#   tools/repete_falhas.sh [BUILD] [MORTES]
#
# BUILD is the build folder (default: build), MORTES the number of killed runs (default
# 60). The disk-full runs need root (they mount small tmpfs disks); without it they are
# skipped. Slow: not part of the tests. Prints one line of figures for each part and exits
# 1 when anything was lost or a false success was seen.
set -u
build=$(realpath "${1:-build}")
mortes=${2:-60}
cli="$build/bin/quorvant-cli"
instalador="$build/bin/dados-instalador"
[ -x "$cli" ] && [ -x "$instalador" ] || { echo "build the quorvant-cli and dados-instalador targets first" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'umount "$tmp"/disco 2>/dev/null; rm -rf "$tmp"' EXIT
falhas=0

gerar() {  # gerar HOME SEMENTE [MODELO]
  local extra=()
  [ -n "${3:-}" ] && extra=(--modelo-horario "$3")
  "$cli" gerar --home "$1" --estacao "PORTO ALEGRE" --semente "$2" "${extra[@]}" 2>&1
}

# --- Killed runs -------------------------------------------------------------------------
# Two kinds of year alternate in one folder; their files are known from clean runs. After
# each kill the folder's year must be one of them, whole, and what avaliar says of its
# models must be true of it: its own models, or "desconhecidos" when the run was killed
# between the year and its record. Claiming another year's models is a fault.
"$instalador" "$tmp/ref_a" >/dev/null && gerar "$tmp/ref_a" 11 autorregressivo >/dev/null
"$instalador" "$tmp/ref_b" >/dev/null && gerar "$tmp/ref_b" 22 >/dev/null
ref_a="$tmp/ref_a/Projeto/DadosClima/DadosClima.met"
ref_b="$tmp/ref_b/Projeto/DadosClima/DadosClima.met"
casa="$tmp/casa"
"$instalador" "$casa" >/dev/null && gerar "$casa" 22 >/dev/null
met="$casa/Projeto/DadosClima/DadosClima.met"
mortos=0 perdidos=0 registros_errados=0
for ((i = 0; i < mortes; i++)); do
  if ((i % 2)); then args=(--semente 11 --modelo-horario autorregressivo); else args=(--semente 22); fi
  # The program itself in the background (not a shell function), so the kill reaches it.
  "$cli" gerar --home "$casa" --estacao "PORTO ALEGRE" "${args[@]}" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 900 + 50))"
  kill -9 "$pid" 2>/dev/null && mortos=$((mortos + 1))
  wait "$pid" 2>/dev/null
  modelos=$("$cli" avaliar --home "$casa" 2>&1 | grep '^Modelos:' || true)
  if cmp -s "$met" "$ref_a"; then
    [[ "$modelos" == *"autorregressivo"*"semente 11"* || "$modelos" == *desconhecidos* ]] ||
      { registros_errados=$((registros_errados + 1)); echo "ano A, modelos: '$modelos'" >&2; }
  elif cmp -s "$met" "$ref_b"; then
    [[ "$modelos" == *"padrão, semente 22"* || "$modelos" == *desconhecidos* ]] ||
      { registros_errados=$((registros_errados + 1)); echo "ano B, modelos: '$modelos'" >&2; }
  else
    perdidos=$((perdidos + 1))
    echo "ano perdido: $(md5sum <"$met" | cut -c1-8) $(wc -c <"$met") bytes; $("$cli" avaliar --home "$casa" 2>&1 | head -2 | tr '\n' ' ')" >&2
  fi
done
echo "mortes: $mortes execuções, $mortos mortas com SIGKILL, anos perdidos ou parciais: $perdidos, registros de modelos errados: $registros_errados"
((perdidos + registros_errados)) && falhas=1

# --- Full disks --------------------------------------------------------------------------
if [ "$(id -u)" != 0 ] || ! { mkdir -p "$tmp/disco" && mount -t tmpfs -o size=64k tmpfs "$tmp/disco"; } 2>/dev/null; then
  echo "disco cheio: ignorado (precisa de root e de tmpfs)"
  exit $falhas
fi
umount "$tmp/disco"
# Eleven disk sizes; on each: the installer, a generation, the copy of the year (the
# results window's Salvar goes through the same copy), the two exports and converter.
execucoes=0 recusas=0 sucessos_falsos=0 perdas=0 sem_mensagem=0
verifica() {  # verifica CODIGO SAIDA ARQUIVO ANTES LEITOR
  local codigo=$1 saida=$2 arquivo=$3 antes=$4
  execucoes=$((execucoes + 1))
  if [ "$codigo" = 0 ]; then
    [ -f "$arquivo" ] && eval "$5" >/dev/null 2>&1 || sucessos_falsos=$((sucessos_falsos + 1))
  else
    recusas=$((recusas + 1))
    grep -q "disco está cheio\|Não foi possível\|não pôde\|não foi gravado\|não foram encontrad\|não encontrad" <<<"$saida" ||
      { sem_mensagem=$((sem_mensagem + 1)); echo "sem mensagem clara: $saida" >&2; }
    if [ -n "$antes" ] && ! cmp -s "$arquivo" "$antes"; then perdas=$((perdas + 1)); fi
  fi
}
for kb in 200 400 800 1200 1600 2000 2400 2700 3000 3500 6000; do
  umount "$tmp/disco" 2>/dev/null
  mount -t tmpfs -o size=${kb}k tmpfs "$tmp/disco"
  p="$tmp/disco/programa"
  s=$("$instalador" "$p" 2>&1); c=$?
  verifica $c "$s" "$p/dados/pvdata2.db" "" "\"$cli\" estacoes --home \"$p\""
  # The year comes from the reference folder when the disk holds no generation.
  mkdir -p "$p/Projeto/DadosClima" 2>/dev/null
  s=$(gerar "$p" 22 2>&1); c=$?
  verifica $c "$s" "$p/Projeto/DadosClima/DadosClima.met" "" "\"$cli\" avaliar --home \"$p\""
  # (a copy the disk cannot hold is removed: the runs below then have no year to read)
  [ -f "$p/Projeto/DadosClima/DadosClima.met" ] ||
    cp "$ref_b" "$p/Projeto/DadosClima/DadosClima.met" 2>/dev/null || rm -f "$p/Projeto/DadosClima/DadosClima.met"
  # Outputs that exist before: a small saved copy each, kept outside the disk to compare.
  for f in copia.met h.csv d.csv ano.epw; do
    printf 'salvo antes\r\n' >"$tmp/antes_$f"
    cp "$tmp/antes_$f" "$tmp/disco/$f" 2>/dev/null || : >"$tmp/antes_$f"
  done
  s=$("$cli" exportar --home "$p" --horaria "$tmp/disco/h.csv" --diaria "$tmp/disco/d.csv" 2>&1); c=$?
  verifica $c "$s" "$tmp/disco/h.csv" "$tmp/antes_h.csv" "test -s \"$tmp/disco/d.csv\""
  s=$("$cli" converter --home "$p" --formato epw --saida "$tmp/disco/ano.epw" 2>&1); c=$?
  verifica $c "$s" "$tmp/disco/ano.epw" "$tmp/antes_ano.epw" "\"$cli\" avaliar --home \"$p\" --arquivo \"$tmp/disco/ano.epw\""
  s=$("$cli" reorientar --home "$p" --arquivo "$p/Projeto/DadosClima/DadosClima.met" --inclinacao 30 --azimute 10 2>&1); c=$?
  verifica $c "$s" "$p/Projeto/DadosClima/DadosClima.met" "" "\"$cli\" avaliar --home \"$p\""
done
umount "$tmp/disco"
echo "disco cheio: 11 tamanhos, $execucoes execuções, $recusas recusadas, sucessos falsos: $sucessos_falsos, arquivos anteriores perdidos: $perdas, recusas sem mensagem clara: $sem_mensagem"
((sucessos_falsos + perdas + sem_mensagem)) && falhas=1
exit $falhas
