#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database (embedded
# Firebird) and prints Quadro 1 of its first quarter: its rows on the
# terminal, the report in demo/QUADRO1.pdf and its pages in demo/paginas/;
# then publishes it to the transparency portal's table as user ADMIN.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2 --target vestrana-cli

# The demo's own cipher settings (SENHA's users are enciphered under them);
# a real installation configures the suite's in vestrana.conf.
export VESTRANA_CIFRA_CHAVE="${VESTRANA_CIFRA_CHAVE:-D3mo}"
export VESTRANA_CIFRA_AUTENTICACAO="${VESTRANA_CIFRA_AUTENTICACAO:-DEMONSTRACAO-VEST1}"

mkdir -p demo
rm -f demo/DEMO2026.FDB
build/src/vestrana-cli demo-db --saida demo/DEMO2026.FDB
build/src/vestrana-cli quadro 1 --db demo/DEMO2026.FDB --trimestre 1 --formato texto
rm -rf demo/paginas
build/src/vestrana-cli imprimir 1 --db demo/DEMO2026.FDB --trimestre 1 --saida demo/QUADRO1.pdf --imagens demo/paginas
build/src/vestrana-cli publicar 1 --db demo/DEMO2026.FDB --trimestre 1 --usuario ADMIN
