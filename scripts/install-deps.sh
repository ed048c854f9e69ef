#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the module needs to build, run
# and test, and only those that are missing. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
  qt6-base-dev libpugixml-dev libsimpleini-dev libcurl4-openssl-dev libfmt-dev
  libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev
  poppler-utils fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "Dependências já instaladas."
  exit 0
fi

echo "Instalando: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
