#!/usr/bin/env bash
# Starts a Firebird 3 server on 127.0.0.1:3050 for the server tests, without
# systemd (CI runs as root in a container): installs firebird3.0-server when
# it is missing, sets the administrator's password (and a test user's) in the
# security database, and starts the server's guardian as the firebird user.
#
# A server this script did not install is never touched: its passwords are
# not changed and it is neither stopped nor started. With such a server the
# tests use the account given in VESTRANA_TEST_SERVER_USER and
# VESTRANA_TEST_SERVER_PASSWORD when the server accepts it; otherwise the
# script says how to provide one and exits with status 3 (server tests
# skipped). A server this script installed is marked by the file
# /etc/firebird/3.0/vestrana-test.installed, and by nothing else: a password
# file can be named by anyone (VESTRANA_TEST_SERVER_PASSWORD_FILE).
#
# Settings (environment):
#   VESTRANA_TEST_SERVER_USER           account for the tests (default SYSDBA)
#   VESTRANA_TEST_SERVER_PASSWORD       its password (and SYSDBA's on a server
#                                       this script installed); when unset,
#                                       the one kept in the password file
#   VESTRANA_TEST_SERVER_PASSWORD_FILE  where that password is kept, readable by
#                                       root only (default
#                                       /etc/firebird/3.0/vestrana-test.password);
#                                       made with a random password when missing
# The tests read VESTRANA_TEST_SERVER (127.0.0.1), VESTRANA_TEST_SERVER_USER
# and VESTRANA_TEST_SERVER_PASSWORD. The password is never printed.
#
# --simular prints the decision (one word: usar, instalar, configurar,
# ignorar or recusar) and changes nothing; VESTRANA_FB_FATOS may then give
# the facts instead of probing them ("respondendo aceita instalado nosso",
# each 0 or 1), for the tests of this script.
#
# Exit status: 0 server ready, 3 no server for the tests, 1 error.
set -euo pipefail

readonly HOST=127.0.0.1
readonly PORT=3050
readonly SECURITY_DB=/var/lib/firebird/3.0/system/security3.fdb
readonly RUN_DIR=/run/firebird3.0
# The server keeps its lock files apart from those of embedded databases,
# which root processes create in /tmp/firebird.
readonly LOCK_DIR=$RUN_DIR/lock
readonly PID_FILE=$RUN_DIR/vestrana-test.pid  # marks a server this script started
readonly INSTALLED_MARK=/etc/firebird/3.0/vestrana-test.installed
readonly SKIPPED=3

user=${VESTRANA_TEST_SERVER_USER:-SYSDBA}
password_file=${VESTRANA_TEST_SERVER_PASSWORD_FILE:-/etc/firebird/3.0/vestrana-test.password}
if [[ ! $user =~ ^[A-Za-z][A-Za-z0-9_]*$ ]]; then
  echo "VESTRANA_TEST_SERVER_USER inválido: use letras, dígitos e _ (começando por letra)." >&2
  exit 1
fi

answering() { (exec 3<>"/dev/tcp/$HOST/$PORT") 2>/dev/null; }

install_server() {
  local missing=()
  for package in firebird3.0-server firebird3.0-utils; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return
  echo "Instalando ${missing[*]}..."
  # Keep the package from starting its own server (with a password of its
  # own); the one started below is configured first.
  local policy=/usr/sbin/policy-rc.d guard=""
  if [[ ! -e $policy ]]; then
    printf '#!/bin/sh\nexit 101\n' > "$policy"
    chmod 755 "$policy"
    guard=$policy
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null || { [[ -n $guard ]] && rm -f "$guard"; exit 1; }
  [[ -n $guard ]] && rm -f "$guard"
  mkdir -p "$(dirname "$INSTALLED_MARK")"
  : > "$INSTALLED_MARK"
  # The package may have started its server anyway: this one is ours to stop.
  if answering; then /etc/init.d/firebird3.0 stop > /dev/null; fi
}

package_installed() {
  dpkg-query -W -f='${Status}' firebird3.0-server 2>/dev/null | grep -q "install ok installed"
}

installed_by_us() { [[ -e $INSTALLED_MARK ]]; }

# The password given or kept; nothing when there is none yet.
known_password() {
  if [[ -n ${VESTRANA_TEST_SERVER_PASSWORD:-} ]]; then
    printf '%s' "$VESTRANA_TEST_SERVER_PASSWORD"
  elif [[ -s $password_file ]]; then
    tr -d '\n' < "$password_file"
  fi
}

# The password for a server this script sets up, made when there is none.
test_password() {
  if [[ -z ${VESTRANA_TEST_SERVER_PASSWORD:-} && ! -s $password_file ]]; then
    (umask 077 && head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c1-16 > "$password_file")
  fi
  known_password
}

set_passwords() {
  local quoted
  quoted=$(test_password | sed "s/'/''/g")
  {
    echo "CREATE OR ALTER USER SYSDBA PASSWORD '$quoted' USING PLUGIN Srp;"
    if [[ ${user^^} != SYSDBA ]]; then
      echo "CREATE OR ALTER USER $user PASSWORD '$quoted' USING PLUGIN Srp;"
      echo "GRANT CREATE DATABASE TO USER $user;"
    fi
  } | FIREBIRD_LOCK=$LOCK_DIR isql-fb -q -user SYSDBA "$SECURITY_DB" > /dev/null
}

start_server() {
  mkdir -p "$LOCK_DIR"
  chown -R firebird:firebird "$RUN_DIR"
  chmod 0770 "$RUN_DIR" "$LOCK_DIR"
  rm -f "$PID_FILE"
  FIREBIRD_LOCK=$LOCK_DIR start-stop-daemon --start --quiet --chuid firebird --pidfile "$PID_FILE" \
    --exec /usr/sbin/fbguard -- -daemon -forever -pidfile "$PID_FILE"
  for _ in $(seq 1 50); do
    answering && return
    sleep 0.2
  done
  echo "O servidor Firebird não respondeu em $HOST:$PORT." >&2
  tail -n 20 /var/log/firebird/*.log 2>/dev/null >&2 || true
  exit 1
}

# The account is checked through the services manager; the password goes by
# the environment, never on a command line.
accepts_account() {
  local password
  password=$(known_password)
  [[ -n $password ]] || return 1
  ISC_USER=$user ISC_PASSWORD=$password fbsvcmgr "$HOST:service_mgr" info_server_version > /dev/null 2>&1
}

skip() {
  cat >&2 <<MSG
$1
Os testes com servidor serão ignorados. Para executá-los, informe uma conta
desse servidor em VESTRANA_TEST_SERVER_USER e VESTRANA_TEST_SERVER_PASSWORD
(este script nunca altera senhas nem para um servidor que não instalou).
MSG
  exit "$SKIPPED"
}

# The facts the decision rests on, as 0/1 words.
facts() {
  if [[ ${simulate:-0} == 1 && -n ${VESTRANA_FB_FATOS:-} ]]; then
    echo "$VESTRANA_FB_FATOS"
    return
  fi
  local answers=0 accepts=0 installed=0 ours=0
  answering && answers=1
  ((answers)) && accepts_account && accepts=1
  package_installed && installed=1
  installed_by_us && ours=1
  echo "$answers $accepts $installed $ours"
}

# usar: the server answers and accepts the account; instalar: no server
# package (install, set passwords, start); configurar: our own server is
# stopped (set passwords, start); recusar: our own server rejects the
# account; ignorar: a server someone else installed.
decide() {
  local answers accepts installed ours
  read -r answers accepts installed ours <<< "$(facts)"
  if ((answers && accepts)); then echo usar
  elif ((answers && ours && installed)); then echo recusar
  elif ((answers)); then echo ignorar
  elif ((!installed)); then echo instalar
  elif ((ours)); then echo configurar
  else echo ignorar
  fi
}

simulate=0
[[ ${1:-} == --simular ]] && simulate=1
decision=$(decide)
if ((simulate)); then
  echo "$decision"
  exit 0
fi
case $decision in
  usar)
    echo "Servidor Firebird já em execução em $HOST:$PORT."
    exit 0 ;;
  recusar)
    echo "O servidor Firebird em $HOST:$PORT não aceita o usuário $user com a senha informada." >&2
    exit 1 ;;
  ignorar)
    skip "Há um servidor Firebird nesta máquina que este script não instalou, e ele não aceita o usuário $user com a senha informada (ou não está em execução)." ;;
  instalar | configurar)
    install_server ;;
esac
mkdir -p "$LOCK_DIR"
set_passwords
start_server
if [[ -n ${VESTRANA_TEST_SERVER_PASSWORD:-} ]]; then
  echo "Servidor Firebird 3 em $HOST:$PORT (usuário $user, senha de VESTRANA_TEST_SERVER_PASSWORD)."
else
  echo "Servidor Firebird 3 em $HOST:$PORT (usuário $user, senha em $password_file)."
fi
