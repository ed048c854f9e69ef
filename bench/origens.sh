#!/usr/bin/env bash
# The cost of recording the origin of every amount: each quadro at year end
# on a demo database of N postings
# (default 1,000,000), computed with recording off (`quadro N`) and on
# (`quadro N --registrar-origens`, what the module's preview does); the
# median wall time and peak memory of RUNS runs of each (default 3).
#   bash bench/origens.sh [POSTINGS] [RUNS]   (BUILD_DIR: the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

postings=${1:-1000000}
runs=${2:-3}
build=${BUILD_DIR:-build}
cli=$build/src/vestrana-cli
db=bench/out/DEMO_${postings}.FDB
out=bench/out/origens
periodo=(--inicio 01/01/2026 --fim 31/12/2026)
mkdir -p "$out"

cmake --build "$build" --target vestrana-cli >/dev/null
if [[ ! -f "$db" ]]; then
  "$cli" demo-db --saida "$db" --lancamentos "$postings" >/dev/null
fi

mediana() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Median wall seconds and peak MB of RUNS runs of `quadro` with the given
# options, into $t and $mb.
mede() {
  local tempos=() picos=()
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M' -o "$out/time.txt" "$cli" quadro "$@" --db "$db" "${periodo[@]}" \
      >"$out/stdout.txt" 2>"$out/stderr.txt" || { echo "falhou: quadro $*" >&2; cat "$out/stderr.txt" >&2; exit 1; }
    read -r wall pico <"$out/time.txt"
    tempos+=("$wall")
    picos+=("$pico")
  done
  t=$(printf '%s\n' "${tempos[@]}" | mediana)
  mb=$(($(printf '%s\n' "${picos[@]}" | mediana) / 1024))
}

printf '%s lançamentos, de 01/01 a 31/12, mediana de %d execuções\n' "$postings" "$runs"
printf '%-7s %12s %12s %12s %12s\n' quadro 'sem (s)' 'com (s)' 'sem (MB)' 'com (MB)'
for q in 1 2 3 4 5 5.1 6 7 8; do
  mede "$q"
  t0=$t mb0=$mb
  mede "$q" --registrar-origens
  printf '%-7s %12s %12s %12s %12s\n' "$q" "$t0" "$t" "$mb0" "$mb"
done
