#!/usr/bin/env bash
# What scripts/start-firebird-server.sh decides from what it finds on the
# machine: it sets up only a server it installed itself, and leaves any
# other server alone.
set -euo pipefail
script="$(dirname "$0")/../../scripts/start-firebird-server.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# facts: answering accepts-the-account package-installed installed-by-the-script
while read -r answering accepts installed ours expected; do
  got=$(VESTRANA_FB_FATOS="$answering $accepts $installed $ours" bash "$script" --simular)
  if [[ $got != "$expected" ]]; then
    echo "fatos '$answering $accepts $installed $ours': esperado $expected, obtido $got" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
0 0 0 0 instalar
0 0 1 1 configurar
0 0 1 0 ignorar
1 1 1 0 usar
1 1 1 1 usar
1 0 1 0 ignorar
1 0 0 0 ignorar
1 0 1 1 recusar
CASES

# Probing the machine writes nothing: in particular no password file, which
# would mark a server as installed by the script.
VESTRANA_TEST_SERVER_PASSWORD= VESTRANA_TEST_SERVER_PASSWORD_FILE="$scratch/senha" \
  bash "$script" --simular > /dev/null
if [[ -e $scratch/senha ]]; then
  echo "a simulação criou o arquivo de senha" >&2
  failures=$((failures + 1))
fi

# A password file is no proof that the script installed the server: the
# decision is the same with or without one (the password itself is given, so
# the account check does not read the file).
echo senha-qualquer > "$scratch/outra-senha"
com=$(VESTRANA_TEST_SERVER_PASSWORD=x VESTRANA_TEST_SERVER_PASSWORD_FILE="$scratch/outra-senha" \
  bash "$script" --simular)
sem=$(VESTRANA_TEST_SERVER_PASSWORD=x VESTRANA_TEST_SERVER_PASSWORD_FILE="$scratch/nenhuma" \
  bash "$script" --simular)
if [[ $com != "$sem" ]]; then
  echo "um arquivo de senha mudou a decisão: $sem sem ele, $com com ele" >&2
  failures=$((failures + 1))
fi

((failures == 0))
