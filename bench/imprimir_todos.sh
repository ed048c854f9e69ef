#!/usr/bin/env bash
# Wall time, peak memory and total page count of `vestrana-cli imprimir todos`
# for the whole exercise (year end) on a demo database of N postings
# (default 1,000,000).
#   bash bench/imprimir_todos.sh [POSTINGS]   (BUILD_DIR: the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

postings=${1:-1000000}
build=${BUILD_DIR:-build}
cli=$build/src/vestrana-cli
db=bench/out/DEMO_${postings}.FDB
out=bench/out/imprimir_todos
mkdir -p bench/out

cmake --build "$build" --target vestrana-cli >/dev/null
if [[ ! -f "$db" ]]; then
  "$cli" demo-db --saida "$db" --lancamentos "$postings" >/dev/null
fi

rm -rf "$out"
/usr/bin/time -f '%e %M' -o bench/out/imprimir_todos_time.txt \
  "$cli" imprimir todos --db "$db" --inicio 01/01/2026 --fim 31/12/2026 --saida "$out" 2>bench/out/imprimir_todos.log
read -r wall peak <bench/out/imprimir_todos_time.txt
pages=0
for pdf in "$out"/quadro-*.pdf; do
  n=$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')
  printf '%-16s %4d páginas\n' "$(basename "$pdf")" "$n"
  pages=$((pages + n))
done
printf 'tempo total:   %s s\n' "$wall"
printf 'pico de memória: %d MB\n' "$((peak / 1024))"
printf 'páginas:       %d\n' "$pages"
