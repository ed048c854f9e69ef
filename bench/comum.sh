# What the bench scripts share; sourced by each with its output folder's
# name: the demo database of POSTINGS postings (made when missing), the
# medians of RUNS runs, and one aggregate scan of the journal as the unit
# the figures are quoted in ("scans"), measured again next to each figure
# since the machine's speed drifts, with the machine's core count beside it.
#   source bench/comum.sh NAME "$@"   (then $postings $runs $cli $db $out $nucleos)
# CLI: another build's vestrana-cli to measure (say, the one before a change)
# on the same database; the build folder is then left alone.
# The users' own environment, as the tests run in.
export LANG=pt_BR.UTF-8 TZ=America/Sao_Paulo
unset LC_ALL
postings=${2:-1000000}
runs=${3:-3}
build=${BUILD_DIR:-build}
cli=${CLI:-$build/src/vestrana-cli}
db=bench/out/DEMO_${postings}.FDB
out=bench/out/$1
nucleos=$(nproc)
mkdir -p "$out"

[[ -n ${CLI:-} ]] || cmake --build "$build" -j2 --target vestrana-cli >/dev/null
if [[ ! -f "$db" ]]; then
  "$cli" demo-db --saida "$db" --lancamentos "$postings" >/dev/null
fi

mediana() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Wall seconds and peak KB of one run of the command, into $wall and $pico.
uma() {
  /usr/bin/time -f '%e %M' -o "$out/time.txt" "$@" >"$out/stdout.txt" 2>"$out/stderr.txt" ||
    { echo "falhou: $*" >&2; cat "$out/stderr.txt" >&2; exit 1; }
  read -r wall pico <"$out/time.txt"
}

# RUNS runs of the command: the median wall seconds into $t, the median
# peak MB into $mb, the statements the last run counted into $cmds.
mede() {
  local tempos=() picos=()
  for ((i = 0; i < runs; i++)); do
    uma "$@"
    tempos+=("$wall")
    picos+=("$pico")
  done
  t=$(printf '%s\n' "${tempos[@]}" | mediana)
  mb=$(($(printf '%s\n' "${picos[@]}" | mediana) / 1024))
  cmds=$(sed -n 's/^Comandos SQL executados: //p' "$out/stderr.txt")
}

echo "SELECT SUM(DEBIT)-SUM(CREDI) FROM CONDIA_TCE;" >"$out/varredura.sql"
# One aggregate scan of the journal, the median of RUNS, into $varredura.
varre() {
  mede isql-fb -u SYSDBA -i "$out/varredura.sql" "$db"
  varredura=$t
}

# Seconds in scans.
escalas() { awk -v t="$1" -v v="$varredura" 'BEGIN {printf "%.1f", t / v}'; }
