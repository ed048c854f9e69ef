#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database (embedded
# Firebird) and prints the nine quadros of its first quarter: Quadro 1's rows
# on the terminal, the reports in demo/quadro-N.pdf and their pages in
# demo/paginas/quadro-N/; then the year's evolution of the minimums as a
# table and as a chart (demo/evolucao.png, demo/evolucao.pdf), and publishes
# Quadro 1 to the transparency portal's table as user ADMIN. The first
# command fills the bank account of the demo's journal lines that carry only
# the XML account, as the module does before its catalogue, so every figure
# printed is the module's.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target vestrana-cli vestrana tavo-host

source scripts/cifra-demo.sh

mkdir -p demo
rm -f demo/DEMO2026.FDB
build/src/vestrana-cli demo-db --saida demo/DEMO2026.FDB
build/src/vestrana-cli quadro 1 --db demo/DEMO2026.FDB --trimestre 1 --formato texto
rm -rf demo/paginas demo/quadro-*.pdf
build/src/vestrana-cli imprimir todos --db demo/DEMO2026.FDB --trimestre 1 --saida demo --imagens demo/paginas
build/src/vestrana-cli evolucao --db demo/DEMO2026.FDB --grafico demo/evolucao.png
build/src/vestrana-cli evolucao --db demo/DEMO2026.FDB --grafico demo/evolucao.pdf --formato csv >/dev/null
build/src/vestrana-cli publicar 1 --db demo/DEMO2026.FDB --trimestre 1 --usuario ADMIN
