#!/usr/bin/env bash
# Wall time, peak memory and SQL statement count of `vestrana-cli quadro N`
# for every quadro of the catalogue, on a demo database of N postings
# (default 1,000,000), each quadro run RUNS times (default 5).
#   bash bench/quadros.sh [POSTINGS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

postings=${1:-1000000}
runs=${2:-5}
cli=build/src/vestrana-cli
db=bench/out/DEMO_${postings}.FDB
mkdir -p bench/out

cmake --build build --target vestrana-cli >/dev/null
if [[ ! -f "$db" ]]; then
  "$cli" demo-db --saida "$db" --lancamentos "$postings" >/dev/null
fi

printf '%-6s %12s %12s %12s\n' quadro "mediana (s)" "pico (MB)" "comandos SQL"
for q in $("$cli" quadros | cut -f1); do
  times=()
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M' -o bench/out/time.txt "$cli" quadro "$q" --db "$db" --trimestre 1 \
      --contar-sql >/dev/null 2>bench/out/stderr.txt
    read -r wall peak <bench/out/time.txt
    times+=("$wall")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  statements=$(sed -n 's/^Comandos SQL executados: //p' bench/out/stderr.txt)
  printf '%-6s %12s %12d %12s\n' "$q" "$median" "$((peak / 1024))" "$statements"
done
