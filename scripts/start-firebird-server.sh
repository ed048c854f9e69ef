#!/usr/bin/env bash
# Starts a Firebird 3 server on 127.0.0.1:3050 for the server tests, without
# systemd (CI runs as root in a container): installs firebird3.0-server when
# it is missing, sets the administrator's password (and a test user's) in the
# security database, and starts the server's guardian as the firebird user.
# Nothing happens when a server already answers on the port.
#
# Settings (environment):
#   VESTRANA_TEST_SERVER_USER           account for the tests (default SYSDBA)
#   VESTRANA_TEST_SERVER_PASSWORD       its password (and SYSDBA's); when unset,
#                                       the one kept in the password file
#   VESTRANA_TEST_SERVER_PASSWORD_FILE  where that password is kept, readable by
#                                       root only (default
#                                       /etc/firebird/3.0/vestrana-test.password);
#                                       made with a random password when missing
# The tests read VESTRANA_TEST_SERVER (127.0.0.1), VESTRANA_TEST_SERVER_USER
# and VESTRANA_TEST_SERVER_PASSWORD. The password is never printed.
set -euo pipefail

readonly HOST=127.0.0.1
readonly PORT=3050
readonly SECURITY_DB=/var/lib/firebird/3.0/system/security3.fdb
readonly RUN_DIR=/run/firebird3.0
# The server keeps its lock files apart from those of embedded databases,
# which root processes create in /tmp/firebird.
readonly LOCK_DIR=$RUN_DIR/lock
readonly PID_FILE=$RUN_DIR/vestrana-test.pid  # marks a server this script started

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
  if answering; then /etc/init.d/firebird3.0 stop > /dev/null; fi
}

test_password() {
  if [[ -n ${VESTRANA_TEST_SERVER_PASSWORD:-} ]]; then
    printf '%s' "$VESTRANA_TEST_SERVER_PASSWORD"
  else
    if [[ ! -s $password_file ]]; then
      (umask 077 && head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c1-16 > "$password_file")
    fi
    tr -d '\n' < "$password_file"
  fi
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
  ISC_USER=$user ISC_PASSWORD=$(test_password) fbsvcmgr "$HOST:service_mgr" info_server_version > /dev/null 2>&1
}

if answering; then
  if accepts_account; then
    echo "Servidor Firebird já em execução em $HOST:$PORT."
    exit 0
  fi
  # A server started by the package's own service script, with a password
  # of its own: replace it with one set up for the tests.
  if [[ -x /etc/init.d/firebird3.0 && ! -s $PID_FILE ]] && pidof /usr/sbin/fbguard > /dev/null; then
    /etc/init.d/firebird3.0 stop > /dev/null
  else
    echo "Um servidor Firebird já responde em $HOST:$PORT, mas não aceita o usuário $user com a senha informada." >&2
    exit 1
  fi
fi
install_server
mkdir -p "$LOCK_DIR"
set_passwords
start_server
if [[ -n ${VESTRANA_TEST_SERVER_PASSWORD:-} ]]; then
  echo "Servidor Firebird 3 em $HOST:$PORT (usuário $user, senha de VESTRANA_TEST_SERVER_PASSWORD)."
else
  echo "Servidor Firebird 3 em $HOST:$PORT (usuário $user, senha em $password_file)."
fi
