#!/usr/bin/env bash
# Rebuilds every shipped data file from the public sources in ../shared/data (beside the
# repository) and fails, naming the file, when a rebuilt file differs from the committed
# one. Without the sources it says so and succeeds.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
fontes="$raiz/../shared/data"

if [ ! -d "$fontes" ]; then
  echo "verifica_dados: fontes públicas ausentes ($fontes); verificação dos dados pulada."
  exit 0
fi

"$raiz/scripts/dependencias.sh" python3 python3-numpy python3-shapely python3-pil python3-openpyxl

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$raiz/tools/gera_dados.py" --fontes "$fontes" --saida "$tmp"

falhas=0
compara() {  # rebuilt file, committed file
  if [ ! -f "$2" ]; then
    echo "verifica_dados: ${2#"$raiz"/} não está no repositório (a reconstrução o produz)." >&2
    falhas=1
  elif ! cmp -s "$1" "$2"; then
    echo "verifica_dados: ${2#"$raiz"/} difere do arquivo reconstruído a partir das fontes." >&2
    falhas=1
  fi
}
for f in "$tmp"/dados/*; do compara "$f" "$raiz/programa/dados/$(basename "$f")"; done
for f in "$tmp"/Figuras/*; do compara "$f" "$raiz/programa/Figuras/$(basename "$f")"; done
compara "$tmp/teste/estacoes_uf.csv" "$raiz/tests/data/estacoes_uf.csv"
for f in "$raiz"/programa/Figuras/*.png; do
  if [ ! -f "$tmp/Figuras/$(basename "$f")" ]; then
    echo "verifica_dados: ${f#"$raiz"/} não é produzido pelas ferramentas." >&2
    falhas=1
  fi
done

if [ "$falhas" -ne 0 ]; then
  echo "verifica_dados: os dados do repositório não correspondem às fontes; reconstrua com" >&2
  echo "  /usr/bin/python3 tools/gera_dados.py --fontes ../shared/data --saida programa --teste tests/data" >&2
  exit 1
fi
echo "verifica_dados: todos os arquivos de dados correspondem às fontes."
