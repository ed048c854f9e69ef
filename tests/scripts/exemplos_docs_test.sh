#!/usr/bin/env bash
# The README's command-line examples and the calculation notes' demo
# examples, run on a demo database: every example command succeeds, an
# example shown with its output ("$ comando" and the lines under it) prints
# that output, and the figures the notes quote are the demo's.
#   exemplos_docs_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
fonte=$1
build=$2
cli=$build/src/vestrana-cli
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cd "$pasta"
source "$fonte/scripts/cifra-demo.sh"
"$cli" demo-db --lancamentos 5000 --saida DEMO.FDB >/dev/null 2>&1
cp DEMO.FDB DEMO-SEM-PUBLICACAO.FDB
# The batch example's list: the demo municipality.
echo "$pasta/DEMO.FDB; Demonstração" >municipios.txt
falhas=0
falha() { echo "FALHA: $*"; falhas=$((falhas + 1)); }

# An example as it can run here: the demo for the database, one choice for
# each placeholder, the optional parts left out.
concreto() {
  local banco=DEMO.FDB
  [[ $1 == *demo-db* ]] && banco=NOVO.FDB
  sed -E -e 's/ \[[^]]*\]//g' -e "s|build/src/vestrana-cli|$cli|" -e "s|ARQ\.FDB|$banco|g" \
      -e 's|demo/DEMO2026\.FDB|DEMO-SEM-PUBLICACAO.FDB|g' -e 's/ (publicar) N / \1 1 /' -e 's/--trimestre T/--trimestre 1/' \
      -e 's/--usuario CODIGO/--usuario ADMIN/' -e 's/--saida PASTA/--saida pdf/' <<<"$1"
}

# The README's code blocks: each command line (backslash continuations
# joined), and, after a "$ " command, the lines it prints up to the next
# command or the end of its block (marked by an empty line here).
mapfile -t linhas < <(awk '/^```/{dentro=!dentro; if (!dentro) print ""; next} dentro' "$fonte/README.md" | sed -e ':a' -e '/\\$/N; s/\\\n *//; ta')
total=0
for ((i = 0; i < ${#linhas[@]}; i++)); do
  linha=${linhas[i]}
  esperado=''
  if [[ $linha == '$ '* ]]; then
    linha=${linha#'$ '}
    j=$((i + 1))
    while ((j < ${#linhas[@]})) && [[ ${linhas[j]} != '$ '* && -n ${linhas[j]} ]]; do
      esperado+=${linhas[j]}$'\n'
      j=$((j + 1))
    done
  fi
  [[ $linha == build/src/vestrana-cli* ]] || continue
  total=$((total + 1))
  comando=$(concreto "$linha")
  if [[ -n $esperado ]]; then
    # What the example shows: the result on standard output, or the error line.
    obtido=$(eval "$comando" 2>erros.txt || true)
    obtido+=$(grep '^Erro:' erros.txt || true)
    [[ $obtido$'\n' == "$esperado" ]] || falha "$linha"$'\n'"  esperado: $esperado  obtido: $obtido"
  else
    # conferir and lote end with 3 when an item asks for attention, as the demo's do.
    codigo=0
    saida=$(eval "$comando" 2>&1) || codigo=$?
    if ((codigo != 0)) && ! [[ $codigo == 3 && $linha =~ \ (conferir|lote)\  ]]; then
      falha "$linha (código $codigo)"$'\n'"$saida"
    fi
  fi
done
((total >= 15)) || falha "só $total exemplos no README"

# Calculation notes 4 and 9: the demo's unnamed revenue code and the
# postings the check points at.
quadro1=$("$cli" quadro 1 --db DEMO.FDB --trimestre 1 --formato csv 2>/dev/null)
grep -q ";1114511199;           1114511199 - (código sem nome na tabela de receitas);0,00;0,00;1500,00$" <<<"$quadro1" ||
  falha "notas: o código 1114511199 sem nome com 1.500,00 no Quadro 1"
conferencia=$("$cli" conferir --db DEMO.FDB --trimestre 1 2>&1 || true)
for valor in 4.200,00 3.500,00 1.500,00; do
  grep -q "$valor" <<<"$conferencia" || falha "notas: a conferência não aponta $valor"
done

((falhas == 0)) && echo "$total exemplos do README e os exemplos das notas conferidos."
exit $((falhas > 0))
