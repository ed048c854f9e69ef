#!/usr/bin/env bash
# The cost of recording the origin of every amount: each quadro at year end
# on a demo database of N postings
# (default 1,000,000), computed with recording off (`quadro N`) and on
# (`quadro N --registrar-origens`, what the module's preview does); the
# median wall time and peak memory of RUNS runs of each (default 3).
#   bash bench/origens.sh [POSTINGS] [RUNS]   (BUILD_DIR: the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/comum.sh origens "$@"
periodo=(--inicio 01/01/2026 --fim 31/12/2026)

# Median wall seconds and peak MB of RUNS runs of `quadro` with the given
# options, into $t and $mb.
quadro() { mede "$cli" quadro "$@" --db "$db" "${periodo[@]}"; }

printf '%s lançamentos, de 01/01 a 31/12, mediana de %d execuções\n' "$postings" "$runs"
printf '%-7s %12s %12s %12s %12s\n' quadro 'sem (s)' 'com (s)' 'sem (MB)' 'com (MB)'
for q in $("$cli" quadros | cut -f1); do
  quadro "$q"
  t0=$t mb0=$mb
  quadro "$q" --registrar-origens
  printf '%-7s %12s %12s %12s %12s\n' "$q" "$t0" "$t" "$mb0" "$mb"
done
