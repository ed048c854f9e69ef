#!/usr/bin/env bash
# The year at a glance against one Quadro 8, at year end on a demo database
# of N postings (default 1,000,000): the wall time of `evolucao` (Quadro 8
# at each of the twelve month ends, one computation) and of `quadro 8` for
# 01/01 to 31/12, each also in "scans" (the time of one aggregate scan of the
# journal measured next to it, as bench/motores.sh does), with peak memory
# and SQL statements. Goal: the twelve months at most 1.5 times one Quadro 8.
#   bash bench/evolucao.sh [POSTINGS] [RUNS]
# RUNS (default 3) runs of each, the median quoted. BUILD_DIR: default build.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/comum.sh evolucao "$@"

declare -A segundos escala
for comando in quadro8 evolucao; do
  varre
  if [[ $comando == quadro8 ]]; then
    mede "$cli" quadro 8 --db "$db" --inicio 01/01/2026 --fim 31/12/2026 --contar-sql
  else
    mede "$cli" evolucao --db "$db" --ate 31/12/2026 --contar-sql
  fi
  segundos[$comando]=$t
  escala[$comando]=$(escalas "$t")
  printf '%-9s %8s s %7s varreduras (varredura %s s) %6d MB pico %6s comandos, %d núcleos\n' "$comando" "$t" \
    "${escala[$comando]}" "$varredura" "$mb" "$cmds" "$nucleos"
done
razao=$(awk -v a="${escala[evolucao]}" -v b="${escala[quadro8]}" 'BEGIN {printf "%.2f", a / b}')
echo "doze meses / um Quadro 8, em segundos: $(awk -v a="${segundos[evolucao]}" -v b="${segundos[quadro8]}" \
  'BEGIN {printf "%.2f", a / b}')"
echo "doze meses / um Quadro 8, em varreduras: $razao (meta: no máximo 1,5)"
awk -v r="$razao" 'BEGIN {exit !(r <= 1.5)}'
