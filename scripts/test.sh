#!/usr/bin/env bash
# Installs what is missing, builds, starts a Firebird server on 127.0.0.1 for
# the tests that need one, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

source scripts/servidor-de-teste.sh

ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
