#!/usr/bin/env bash
# The accounting office's quarter: `lote` over twenty municipalities of N
# postings each (default 100,000) served by the Firebird server on
# 127.0.0.1, with one worker against as many workers as the machine has
# cores. Prints both wall times, their ratio, the goal (the parallel run at
# most 1.5 x the sequential time / cores), the peak memory of each run and,
# for scale, one `imprimir todos` of one of the databases alone (a worker's
# computation) with its peak.
#   bash bench/lote.sh [POSTINGS] [RUNS]
# RUNS (default 3) runs of each, the median quoted. BUILD_DIR: default build.
set -euo pipefail
cd "$(dirname "$0")/.."

postings=${1:-100000}
runs=${2:-3}
build=${BUILD_DIR:-build}
cli=$build/src/vestrana-cli
export LANG=pt_BR.UTF-8 TZ=America/Sao_Paulo
unset LC_ALL
source scripts/cifra-demo.sh
source scripts/servidor-de-teste.sh >/dev/null
export VESTRANA_DB_USUARIO=$VESTRANA_TEST_SERVER_USER VESTRANA_DB_SENHA=$VESTRANA_TEST_SERVER_PASSWORD

out=bench/out/lote
bancos=$out/bancos_$postings
mkdir -p "$bancos"
cmake --build "$build" -j"$(nproc)" --target vestrana-cli >/dev/null
# The server runs as its own user: the folder and the files are its.
chmod 777 "$bancos"
: >"$out/lista.txt"
for ((i = 1; i <= 20; i++)); do
  arquivo=$(realpath "$bancos")/MUNICIPIO_$i.FDB
  if [[ ! -f $arquivo ]]; then
    "$cli" demo-db --saida "$arquivo" --lancamentos "$postings" --semente "$i" >/dev/null
    "$cli" acertar-contas --db "$arquivo" >/dev/null 2>&1
  fi
  chown firebird:firebird "$arquivo" 2>/dev/null || true
  echo "127.0.0.1:$arquivo; Município $i" >>"$out/lista.txt"
done

mediana() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# RUNS runs: the median wall seconds into $t, the median peak MB into $mb.
mede() {
  local tempos=() picos=()
  for ((r = 0; r < runs; r++)); do
    rm -rf "$out/saida"
    /usr/bin/time -f '%e %M' -o "$out/time.txt" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" || true
    read -r wall pico < <(tail -1 "$out/time.txt")
    tempos+=("$wall")
    picos+=("$pico")
  done
  t=$(printf '%s\n' "${tempos[@]}" | mediana)
  mb=$(($(printf '%s\n' "${picos[@]}" | mediana) / 1024))
}

nucleos=$(nproc)
mede "$cli" imprimir todos --db "127.0.0.1:$(realpath "$bancos")/MUNICIPIO_1.FDB" --trimestre 1 --saida "$out/saida"
printf 'um banco, imprimir todos: %7s s %6d MB pico\n' "$t" "$mb"
mede "$cli" lote --lista "$out/lista.txt" --trimestre 1 --saida "$out/saida" --paralelo 1 --sem-acerto
seq_t=$t
printf 'lote, 1 trabalhador:      %7s s %6d MB pico\n' "$t" "$mb"
mede "$cli" lote --lista "$out/lista.txt" --trimestre 1 --saida "$out/saida" --paralelo "$nucleos" --sem-acerto
printf 'lote, %2d trabalhadores:   %7s s %6d MB pico\n' "$nucleos" "$t" "$mb"
awk -v s="$seq_t" -v p="$t" -v n="$nucleos" 'BEGIN {
  printf "paralelo / sequencial: %.2f; meta: paralelo <= 1,5 x (sequencial / %d núcleos) = %.2f s: %s\n",
         p / s, n, 1.5 * s / n, (p <= 1.5 * s / n ? "atingida" : "não atingida") }'
tail -1 "$out/stdout.txt"
