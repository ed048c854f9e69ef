#!/usr/bin/env bash
# Makes the Debian package from a build folder and tries it as an office
# would: its control data and files (dpkg-deb -I/-c), its dependencies
# resolved by apt, then the package installed and its programs run on a
# demo database. By default the package is unpacked into a clean folder tree
# and run on this machine's libraries; with --chroot it is installed with
# apt-get into a fresh Debian 12 made by debootstrap (needs the network and
# a few minutes).
#   bash scripts/testa-pacote.sh [BUILD_DIR] [--chroot]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
chroot_mode=false
for argumento in "$@"; do
  case $argumento in
    --chroot) chroot_mode=true ;;
    *) build=$argumento ;;
  esac
done
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT

(cd "$build" && cpack -G DEB -B "$trabalho/pacote" >/dev/null)
deb=$(ls "$trabalho"/pacote/vestrana_*.deb)
echo "Pacote: $(basename "$deb")"

controle=$(dpkg-deb -I "$deb")
for campo in "Package: vestrana" "Version: $versao" "libfbclient2" "libqt6widgets6" "libxlsxwriter4" \
             "firebird3.0-server-core" "fonts-liberation2" "fonts-urw-base35"; do
  grep -q -- "$campo" <<<"$controle" || { echo "FALHA: o controle não tem $campo"; exit 1; }
done
conteudo=$(dpkg-deb -c "$deb")
for arquivo in usr/bin/vestrana usr/bin/vestrana-cli usr/bin/tavo-host usr/share/man/man1/vestrana-cli.1 \
               usr/share/bash-completion/completions/vestrana-cli usr/share/applications/vestrana.desktop; do
  grep -q " \./$arquivo$" <<<"$conteudo" || { echo "FALHA: o pacote não tem $arquivo"; exit 1; }
done

# Run the installed programs; $1 runs a command inside the installation.
confere_programas() {
  local executa=$1 banco=$2
  local saida
  for programa in vestrana-cli vestrana; do
    saida=$($executa "$programa" --version)
    [[ $saida == "$programa $versao" ]] || { echo "FALHA: $programa --version deu '$saida'"; exit 1; }
  done
  $executa vestrana-cli demo-db --lancamentos 3000 --saida "$banco" >/dev/null 2>&1
  saida=$($executa vestrana-cli quadro 1 --db "$banco" --trimestre 1 --formato texto 2>/dev/null)
  grep -q "RECEITAS TOTAIS DE IMPOSTOS" <<<"$saida" || { echo "FALHA: quadro 1 não saiu:"; echo "$saida"; exit 1; }
  $executa vestrana-cli imprimir 1 --db "$banco" --trimestre 1 --saida "${banco%.FDB}.pdf" >/dev/null 2>&1 ||
    { echo "FALHA: imprimir 1"; exit 1; }
}

if ! $chroot_mode; then
  apt-get install --simulate -qq "$deb" >/dev/null ||
    { echo "FALHA: o apt não resolve as dependências do pacote"; exit 1; }
  raiz=$trabalho/raiz
  dpkg -x "$deb" "$raiz"
  confere_programas "env PATH=$raiz/usr/bin:/usr/bin:/bin" "$trabalho/DEMO.FDB"
  echo "Pacote instalado numa pasta limpa ($raiz) e conferido."
  exit 0
fi

command -v debootstrap >/dev/null || { echo "Instale o debootstrap (apt-get install debootstrap)."; exit 1; }
raiz=$trabalho/chroot
debootstrap --variant=minbase bookworm "$raiz" >/dev/null
cp "$deb" "$raiz/tmp/"
mount -t proc proc "$raiz/proc"
trap 'umount "$raiz/proc" 2>/dev/null || true; rm -rf "$trabalho"' EXIT
chroot "$raiz" apt-get update -qq
chroot "$raiz" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" >/dev/null
confere_programas "chroot $raiz env QT_QPA_PLATFORM=offscreen" /tmp/DEMO.FDB
echo "Pacote instalado com apt-get num Debian 12 novo (debootstrap) e conferido."
