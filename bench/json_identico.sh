#!/usr/bin/env bash
# Checks that `vestrana-cli quadro N --formato json` gives byte-identical
# output for every quadro of the catalogue, both units and two periods, on a
# demo database, against a reference folder. The first run into an empty
# reference folder fills it; later runs compare against it.
#   bash bench/json_identico.sh REFERENCIA [CLI_REFERENCIA]
# With CLI_REFERENCIA (another build's vestrana-cli) the reference is made by
# that binary on the same database before comparing.
# LANCAMENTOS: postings of the demo database (default 20000: every quadro
# has figures and a run takes minutes, not quarter hours). The database is
# kept in bench/out and reused while it exists.
# MOTOR: the engine of the build under test (memoria, the default, or sql);
# the reference binary runs with its own default.
# BUILD_DIR: the build folder, default build.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 ]]; then
  echo "uso: bash bench/json_identico.sh PASTA_REFERENCIA [CLI_REFERENCIA]" >&2
  exit 2
fi
referencia=$1
cli_referencia=${2:-}
build=${BUILD_DIR:-build}
cli=$build/src/vestrana-cli
saida=bench/out/json_identico
lancamentos=${LANCAMENTOS:-20000}
motor=${MOTOR:-memoria}
db=bench/out/JSON_IDENTICO_${lancamentos}.FDB

cmake --build "$build" --target vestrana-cli >/dev/null
mkdir -p "$saida"
rm -f "$saida"/*.json
if [[ ! -f $db ]]; then
  "$cli" demo-db --saida "$db" --lancamentos "$lancamentos" >/dev/null
fi

periodos=("trimestre1:--trimestre 1" "ano:--inicio 01/01/2026 --fim 31/12/2026")
# The catalogue of the build under test, for both binaries.
quadros=$("$cli" quadros | cut -f1)

# Writes one file per quadro, unit and period into folder $2, with binary $1
# and any further options.
gera() {
  local binario=$1 pasta=$2
  shift 2
  mkdir -p "$pasta"
  for q in $quadros; do
    for unidade in 1 1000; do
      for periodo in "${periodos[@]}"; do
        local nome=${periodo%%:*} opcoes=${periodo#*:}
        # shellcheck disable=SC2086
        "$binario" quadro "$q" --db "$db" $opcoes --unidade "$unidade" --formato json "$@" \
          >"$pasta/quadro${q}_u${unidade}_${nome}.json" 2>"$saida/stderr.txt" ||
          { echo "falhou: quadro $q $opcoes --unidade $unidade" >&2; cat "$saida/stderr.txt" >&2; exit 1; }
      done
    done
  done
}

if [[ -n $cli_referencia ]]; then
  rm -rf "$referencia"
  gera "$cli_referencia" "$referencia"
elif [[ ! -d $referencia ]] || [[ -z $(ls -A "$referencia") ]]; then
  gera "$cli" "$referencia" --motor "$motor"
  echo "referência gravada em $referencia ($(ls "$referencia" | wc -l) arquivos)"
  exit 0
fi

gera "$cli" "$saida" --motor "$motor"
diferentes=0
for arquivo in "$referencia"/*.json; do
  nome=$(basename "$arquivo")
  if ! cmp -s "$arquivo" "$saida/$nome"; then
    echo "DIFERENTE: $nome"
    diferentes=$((diferentes + 1))
  fi
done
total=$(ls "$referencia"/*.json | wc -l)
if ((diferentes > 0)); then
  echo "$diferentes de $total saídas diferem da referência"
  exit 1
fi
echo "$total saídas idênticas à referência"
