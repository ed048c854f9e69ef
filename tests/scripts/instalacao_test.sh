#!/usr/bin/env bash
# An installation into a staging folder: the files it holds, the programs
# run from there with the version the build stamps, every manual page
# renders, and bash completes the program's commands.
#   instalacao_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
versao=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

cmake --install "$build" --prefix "$stage" >/dev/null

esperados=(
  bin/vestrana bin/vestrana-cli bin/tavo-host
  share/vestrana/schema.sql
  share/applications/vestrana.desktop
  share/icons/hicolor/scalable/apps/vestrana.svg
  share/fontconfig/conf.avail/61-vestrana-bookman.conf
  share/bash-completion/completions/vestrana-cli
  share/man/man1/vestrana.1 share/man/man1/vestrana-cli.1 share/man/man1/tavo-host.1
)
for arquivo in "${esperados[@]}"; do
  [[ -f $stage/$arquivo ]] || falha "falta $arquivo"
done
extras=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${esperados[@]}" | sort))
[[ -z $extras ]] || falha "arquivos a mais: $extras"

for programa in vestrana vestrana-cli; do
  saida=$("$stage/bin/$programa" --version)
  [[ $saida == "$programa $versao" ]] || falha "$programa --version deu '$saida'"
done

for pagina in "$stage"/share/man/man1/*.1; do
  erros=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pagina" 2>&1 >/dev/null || echo "man falhou")
  [[ -z $erros ]] || falha "$(basename "$pagina"): $erros"
  grep -q "$versao" "$pagina" || falha "$(basename "$pagina") sem a versão"
done
# The manual names every option of every command.
manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$stage/share/man/man1/vestrana-cli.1" 2>/dev/null)
comandos=$("$stage/bin/vestrana-cli" --help | sed -n '/^Comandos:/,$ s/^  \([a-z][a-z-]*\) .*/\1/p')
for comando in $comandos; do
  grep -q -- "$comando" <<<"$manual" || falha "o manual não tem o comando $comando"
  for opcao in $("$stage/bin/vestrana-cli" "$comando" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "$opcao" <<<"$manual" || falha "o manual não tem $opcao de $comando"
  done
done

# What bash offers at each point, from the installed program.
completa() {
  PATH="$stage/bin:$PATH" bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vestrana_cli; echo "${COMPREPLY[*]}"' \
    _ "$stage/share/bash-completion/completions/vestrana-cli" "$@"
}
casos=(
  "imprimir|vestrana-cli imp"
  "5 5.1|vestrana-cli quadro 5"
  "todos|vestrana-cli imprimir to"
  "--formato|vestrana-cli quadro 1 --form"
  "json csv texto xlsx|vestrana-cli quadro 1 --formato "
  "--planilha|vestrana-cli imprimir todos --pla"
  "1 2 3 4|vestrana-cli conferir --trimestre "
)
for caso in "${casos[@]}"; do
  esperado=${caso%%|*}
  read -r -a palavras <<<"${caso#*|}"
  [[ ${caso: -1} == " " ]] && palavras+=("")
  obtido=$(completa "${palavras[@]}")
  [[ $obtido == "$esperado" ]] || falha "completar '${caso#*|}' deu '$obtido', esperado '$esperado'"
done

((falhas == 0)) && echo "Instalação conferida em $stage."
exit $((falhas > 0))
