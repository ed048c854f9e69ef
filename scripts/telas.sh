#!/usr/bin/env bash
# Pictures of the module's windows: bash scripts/telas.sh PASTA
# Runs offscreen on the demo database (made when missing): first a start
# without the main program (the refusal), then a session opened by tavo-host
# that walks through the windows as the demo user ADMIN, who may publish.
# One PNG per window goes into PASTA.
set -euo pipefail

pasta=${1:?Uso: bash scripts/telas.sh PASTA}
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$raiz/build}
banco=${BANCO:-$raiz/demo/DEMO2026.FDB}
# The demonstration's own cipher settings (a deployment sets its own).
source "$raiz/scripts/cifra-demo.sh"

# The demonstration's own cipher settings (a deployment sets its own); the
# demo database made here keeps its users under them.
export VESTRANA_CIFRA_CHAVE=${VESTRANA_CIFRA_CHAVE:-Dm26}
export VESTRANA_CIFRA_AUTENTICACAO=${VESTRANA_CIFRA_AUTENTICACAO:-demonstracao-vstrn}

if [[ ! -x $build/src/vestrana-telas || ! -x $build/src/tavo-host ]]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc)" --target vestrana-telas tavo-host vestrana-cli
fi
if [[ ! -f $banco ]]; then
  mkdir -p "$(dirname "$banco")"
  "$build/src/vestrana-cli" demo-db --saida "$banco"
fi

mkdir -p "$pasta"
pasta=$(cd "$pasta" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime

# Nobody listens: the module refuses to start.
VESTRANA_BANCO=$banco "$build/src/vestrana-telas" ok SUPERVISOR Supervisor "$pasta" || true
"$build/src/tavo-host" --banco "$banco" --codigo ADMIN --programa "$build/src/vestrana-telas" -- "$pasta"
echo "Imagens em $pasta:"
ls "$pasta"
