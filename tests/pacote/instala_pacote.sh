#!/usr/bin/env bash
# Builds the Debian package from this build, unpacks it into a temporary root and runs
# the installed command line as a user with an empty home folder: the data are copied
# into the per-user program folder, the year is written there, and the installed tree
# is left as it was.   instala_pacote.sh PASTA_DE_BUILD
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falha() { echo "FALHA: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/pacote" >/dev/null)
deb="$(ls "$tmp"/pacote/quorvant_*_amd64.deb)"
depende="$(dpkg-deb -f "$deb" Depends)"
case "$depende" in *libsqlite3-0*) ;; *) falha "Depends sem as bibliotecas: $depende" ;; esac
dpkg-deb -x "$deb" "$tmp/raiz"
r="$tmp/raiz/usr"
for f in bin/quorvant-cli lib/quorvant/quorvant-cli lib/quorvant/dados-instalador share/quorvant/VELTAR.ini \
         share/quorvant/dados/pvdata2.db share/quorvant/dados/matmark1.dat share/doc/quorvant/copyright \
         share/doc/quorvant/changelog.gz share/doc/quorvant/FONTES.txt share/doc/quorvant/LICENCA-limites.txt; do
  [ -e "$r/$f" ] || falha "$f ausente do pacote"
done
[ -L "$r/bin/quorvant-cli" ] || falha "bin/quorvant-cli deveria ser uma ligação"
(cd "$tmp/raiz" && find . -printf '%p %s %T@\n' | sort) > "$tmp/antes"

mkdir "$tmp/casa"
saida="$(env -i PATH=/usr/bin:/bin HOME="$tmp/casa" XDG_DATA_HOME="$tmp/xdg" \
          "$r/bin/quorvant-cli" gerar --estacao "PORTO ALEGRE" --semente 1)"
pasta="$tmp/xdg/quorvant"
[ "$saida" = "$pasta/Projeto/DadosClima/DadosClima.met" ] || falha "caminho impresso: $saida"
[ -f "$pasta/VELTAR.ini" ] || falha "VELTAR.ini não foi instalado na pasta do usuário"
[ "$(wc -l < "$pasta/Projeto/DadosClima/DadosClima.met")" -eq 8762 ] || falha "ano incompleto"
case "$(head -n 1 "$pasta/Projeto/DadosClima/DadosClima.met")" in *Nome=PORTO\ ALEGRE*) ;; *) falha "cabeçalho" ;; esac

# Without XDG_DATA_HOME the folder is ~/.local/share/quorvant.
env -i PATH=/usr/bin:/bin HOME="$tmp/casa" "$r/bin/quorvant-cli" gerar --estacao "PORTO ALEGRE" --semente 1 >/dev/null
[ -f "$tmp/casa/.local/share/quorvant/Projeto/DadosClima/DadosClima.met" ] || falha "~/.local/share/quorvant"

(cd "$tmp/raiz" && find . -printf '%p %s %T@\n' | sort) > "$tmp/depois"
cmp -s "$tmp/antes" "$tmp/depois" || falha "a árvore instalada mudou: $(diff "$tmp/antes" "$tmp/depois" | head -5)"
echo "pacote instalado e usado: ok"
