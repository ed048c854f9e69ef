#!/usr/bin/env bash
# Time, CPU, peak memory and file size of creating a demo database of N
# postings (default 2,000,000) with `vestrana-cli demo-db`.
#   bash bench/demo_db.sh [POSTINGS]   (BUILD_DIR: the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."

postings=${1:-2000000}
build=${BUILD_DIR:-build}
cli=$build/src/vestrana-cli
db=bench/out/DEMO_DB_BENCH.FDB
mkdir -p bench/out

cmake --build "$build" --target vestrana-cli >/dev/null
rm -f "$db"
/usr/bin/time -v -o bench/out/demo_db_time.txt "$cli" demo-db --saida "$db" --lancamentos "$postings" | tail -n 1

field() { sed -n "s/^[[:space:]]*$1: //p" bench/out/demo_db_time.txt; }
printf 'tempo total:   %s\n' "$(field 'Elapsed (wall clock) time (h:mm:ss or m:ss)')"
printf 'CPU usuário:   %s s\n' "$(field 'User time (seconds)')"
printf 'CPU sistema:   %s s\n' "$(field 'System time (seconds)')"
printf 'pico memória:  %s MB\n' "$(($(field 'Maximum resident set size (kbytes)') / 1024))"
printf 'arquivo:       %s MB\n' "$(($(stat -c %s "$db") / 1024 / 1024))"
rm -f "$db"
