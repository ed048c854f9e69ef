#!/usr/bin/env bash
# The year at a glance against one Quadro 8, at year end on a demo database
# of N postings (default 1,000,000): the wall time of `evolucao` (Quadro 8
# at each of the twelve month ends, one computation) and of `quadro 8` for
# 01/01 to 31/12, each also in "scans" (the time of one aggregate scan of the
# journal measured next to it, as bench/motores.sh does), with peak memory
# and SQL statements. Goal: the twelve months at most twice one Quadro 8.
#   bash bench/evolucao.sh [POSTINGS] [RUNS]
# RUNS (default 3) runs of each, the median quoted. BUILD_DIR: default build.
set -euo pipefail
cd "$(dirname "$0")/.."

postings=${1:-1000000}
runs=${2:-3}
build=${BUILD_DIR:-build}
cli=$build/src/vestrana-cli
db=bench/out/DEMO_${postings}.FDB
out=bench/out/evolucao
mkdir -p "$out"

cmake --build "$build" -j2 --target vestrana-cli >/dev/null
if [[ ! -f "$db" ]]; then
  "$cli" demo-db --saida "$db" --lancamentos "$postings" >/dev/null
fi

# The median of RUNS runs of a command: wall seconds into $t, peak MB of the
# last run into $mb, its statement count into $cmds.
mede() {
  local tempos=()
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %M' -o "$out/time.txt" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" ||
      { echo "falhou: $*" >&2; cat "$out/stderr.txt" >&2; exit 1; }
    read -r wall pico <"$out/time.txt"
    tempos+=("$wall")
  done
  t=$(printf '%s\n' "${tempos[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  mb=$((pico / 1024))
  cmds=$(sed -n 's/^Comandos SQL executados: //p' "$out/stderr.txt")
}

echo "SELECT COUNT(*), SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE;" >"$out/varredura.sql"
# One aggregate scan of the journal into $varredura, measured again next to
# each figure since the machine's speed drifts.
varre() {
  mede isql-fb -u SYSDBA -i "$out/varredura.sql" "$db"
  varredura=$t
}

declare -A segundos escala
for comando in quadro8 evolucao; do
  varre
  if [[ $comando == quadro8 ]]; then
    mede "$cli" quadro 8 --db "$db" --inicio 01/01/2026 --fim 31/12/2026 --contar-sql
  else
    mede "$cli" evolucao --db "$db" --ate 31/12/2026 --contar-sql
  fi
  segundos[$comando]=$t
  escala[$comando]=$(awk -v t="$t" -v v="$varredura" 'BEGIN {printf "%.1f", t / v}')
  printf '%-9s %8s s %7s varreduras (varredura %s s) %6d MB pico %6s comandos\n' "$comando" "$t" \
    "${escala[$comando]}" "$varredura" "$mb" "$cmds"
done
razao=$(awk -v a="${escala[evolucao]}" -v b="${escala[quadro8]}" 'BEGIN {printf "%.2f", a / b}')
echo "doze meses / um Quadro 8, em segundos: $(awk -v a="${segundos[evolucao]}" -v b="${segundos[quadro8]}" \
  'BEGIN {printf "%.2f", a / b}')"
echo "doze meses / um Quadro 8, em varreduras: $razao (meta: no máximo 2)"
awk -v r="$razao" 'BEGIN {exit !(r <= 2)}'
