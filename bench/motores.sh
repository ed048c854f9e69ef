#!/usr/bin/env bash
# The two computation engines side by side at year end (01/01 to 31/12) on a
# demo database of N postings (default 1,000,000): for each quadro and for
# printing all nine, the wall time of each engine, that time in "scans" (the
# time of one aggregate scan of the journal measured in the same run), peak
# memory and the number of SQL statements; and whether both engines write
# byte-identical JSON for every quadro.
#   bash bench/motores.sh [POSTINGS] [RUNS]
# RUNS (default 3) runs of each memoria figure and of the scan, the median
# quoted; the sql engine runs once (minutes per quadro at this size).
# BUILD_DIR: the build folder, default build. SEM_SQL=1 leaves the sql
# engine out (hours at several million postings).
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/comum.sh motores "$@"
periodo=(--inicio 01/01/2026 --fim 31/12/2026)

varre
printf 'uma varredura agregada do diário: %s s (mediana de %d, medida de novo junto a cada figura); %d núcleos\n\n' \
  "$varredura" "$runs" "$nucleos"

# Median wall, peak MB and statements of N runs of `quadro Q` with one
# engine, into $t $mb $cmds; its JSON kept as $out/quadroQ_MOTOR.json.
quadro() {
  local q=$1 motor=$2
  runs=$3 mede "$cli" quadro "$q" --db "$db" "${periodo[@]}" --motor "$motor" --contar-sql
  cp "$out/stdout.txt" "$out/quadro${q}_${motor}.json"
}

# Printing all nine to PDF in one run.
imprime() {
  local motor=$1 n=$2 tempos=()
  for ((i = 0; i < n; i++)); do
    rm -rf "$out/pdf_$motor"
    uma "$cli" imprimir todos --db "$db" "${periodo[@]}" --motor "$motor" --saida "$out/pdf_$motor"
    tempos+=("$wall")
  done
  t=$(printf '%s\n' "${tempos[@]}" | mediana)
  mb=$((pico / 1024))
}

# The quick engine first, all of it, so that the minutes of the other do
# not stand between its runs and the scan's.
mapfile -t quadros < <("$cli" quadros | cut -f1)
declare -A figura
for q in "${quadros[@]}"; do
  varre
  quadro "$q" memoria "$runs"
  figura[$q]=$(printf '%9s %7s %8d %8s' "$t" "$(escalas "$t")" "$mb" "$cmds")
done
varre
imprime memoria "$runs"
figura[todos]=$(printf '%9s %7s %8d %8s' "$t" "$(escalas "$t")" "$mb" "-")

if [[ ${SEM_SQL:-0} == 1 ]]; then
  printf '%-8s | %9s %7s %8s %8s\n' quadro "memoria s" scans "pico MB" comandos
  for q in "${quadros[@]}" todos; do printf '%-8s | %s\n' "$q" "${figura[$q]}"; done
  exit 0
fi

printf '%-8s | %9s %7s %8s %8s | %9s %7s %8s %8s | %s\n' quadro "memoria s" scans "pico MB" comandos \
  "sql s" scans "pico MB" comandos "JSON idêntico"
diferentes=0
for q in "${quadros[@]}"; do
  varre
  quadro "$q" sql 1
  identico=sim
  cmp -s "$out/quadro${q}_memoria.json" "$out/quadro${q}_sql.json" || { identico=NÃO; diferentes=$((diferentes + 1)); }
  printf '%-8s | %s | %9s %7s %8d %8s | %s\n' "$q" "${figura[$q]}" "$t" "$(escalas "$t")" "$mb" "$cmds" "$identico"
done
varre
imprime sql 1
printf '%-8s | %s | %9s %7s %8d %8s |\n' todos "${figura[todos]}" "$t" "$(escalas "$t")" "$mb" "-"

if ((diferentes > 0)); then
  echo "$diferentes quadros com JSON diferente entre os motores"
  exit 1
fi
