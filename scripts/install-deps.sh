#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the module needs to build, run
# and test, and only those that are missing. Safe to run again.
set -euo pipefail

# lld: links the test programs faster than the default linker.
# python3-openpyxl: the tests read the spreadsheets back with it.
# man-db, dpkg-dev: the installation test renders the manual pages; CPack
# reads the package's library dependencies with dpkg-shlibdeps.
# libqt6opengl6-dev: Qt Charts' CMake package requires Qt's OpenGL one, which
# qt6-charts-dev does not pull in.
packages=(
  g++ cmake ninja-build pkg-config lld
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
  qt6-base-dev libpugixml-dev libsimpleini-dev libcurl4-openssl-dev libfmt-dev
  libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev
  qt6-charts-dev libqt6opengl6-dev poppler-utils libxml2-utils time fonts-liberation2 fonts-urw-base35 qt6-translations-l10n
  locales tzdata libxlsxwriter-dev python3-openpyxl man-db dpkg-dev
)

# The users run in pt_BR.UTF-8, and so do the tests; the others are the
# locales the tests compare its figures with (another grouping, another
# decimal mark).
locales_needed=(pt_BR.UTF-8 en_US.UTF-8 de_DE.UTF-8)

generate_locales() {
  local have wanted missing_locales=()
  have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | tr -d -- '-')
  for wanted in "${locales_needed[@]}"; do
    grep -qx "$(tr '[:upper:]' '[:lower:]' <<<"$wanted" | tr -d -- '-')" <<<"$have" || missing_locales+=("$wanted")
  done
  ((${#missing_locales[@]} == 0)) && return
  echo "Gerando os locales: ${missing_locales[*]}"
  for wanted in "${missing_locales[@]}"; do
    grep -qx "$wanted UTF-8" /etc/locale.gen 2>/dev/null || echo "$wanted UTF-8" >> /etc/locale.gen
  done
  locale-gen >/dev/null
}

# The catalogue asks for "Bookman Old Style"; URW Bookman stands in for it.
bookman_alias() {
  local conf=/etc/fonts/conf.d/61-vestrana-bookman.conf
  [[ -f $conf ]] && return
  cp "$(dirname "${BASH_SOURCE[0]}")/../packaging/fontconfig/61-vestrana-bookman.conf" "$conf"
  fc-cache -f >/dev/null 2>&1 || true
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "Dependências já instaladas."
  bookman_alias
  generate_locales
  exit 0
fi

echo "Instalando: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
bookman_alias
generate_locales
