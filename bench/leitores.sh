#!/usr/bin/env bash
# How many connections the quick engine should read the journal over: Quadro
# 8 and `evolucao` at year end on a demo database of N postings (default
# 1,000,000) with 1, 2, 4, 6 and 8 readers (VESTRANA_LEITORES_DIARIO), each
# figure in seconds, in "scans" (bench/comum.sh) and peak MB, beside the
# machine's core count. The engine's cap (retrato_diario.cpp) comes from here.
# Last, on two cores: one reader against as many as the engine takes there.
#   bash bench/leitores.sh [POSTINGS] [RUNS]   (BUILD_DIR, CLI as in bench/comum.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/comum.sh leitores "$@"

printf '%d núcleos\n' "$nucleos"
printf '%-8s | %9s %7s %8s | %9s %7s %8s\n' leitores "quadro 8" scans "pico MB" evolucao scans "pico MB"
for leitores in 1 2 4 6 8; do
  export VESTRANA_LEITORES_DIARIO=$leitores
  varre
  mede "$cli" quadro 8 --db "$db" --inicio 01/01/2026 --fim 31/12/2026
  q8=$(printf '%9s %7s %8d' "$t" "$(escalas "$t")" "$mb")
  varre
  mede "$cli" evolucao --db "$db" --ate 31/12/2026
  printf '%-8s | %s | %9s %7s %8d\n' "$leitores" "$q8" "$t" "$(escalas "$t")" "$mb"
done

# On two cores (taskset): one reader against the engine's own choice.
unset VESTRANA_LEITORES_DIARIO
printf '\ndois núcleos (taskset -c 0,1)\n'
for leitores in 1 padrao; do
  if [[ $leitores == 1 ]]; then export VESTRANA_LEITORES_DIARIO=1; else unset VESTRANA_LEITORES_DIARIO; fi
  varre
  mede taskset -c 0,1 "$cli" quadro 8 --db "$db" --inicio 01/01/2026 --fim 31/12/2026
  printf '%-8s | %9s %7s %8d\n' "$leitores" "$t" "$(escalas "$t")" "$mb"
done
