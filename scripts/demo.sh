#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database (embedded
# Firebird) and prints Quadro 1 of its first quarter: its rows on the
# terminal, the report in demo/QUADRO1.pdf and its pages in demo/paginas/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2 --target vestrana-cli

mkdir -p demo
rm -f demo/DEMO2026.FDB
build/src/vestrana-cli demo-db --saida demo/DEMO2026.FDB
build/src/vestrana-cli quadro 1 --db demo/DEMO2026.FDB --trimestre 1 --formato texto
rm -rf demo/paginas
build/src/vestrana-cli imprimir 1 --db demo/DEMO2026.FDB --trimestre 1 --saida demo/QUADRO1.pdf --imagens demo/paginas
