# Sourced by the scripts that run the tests: a Firebird server on 127.0.0.1
# for the tests of the server connection (start-firebird-server.sh installs
# the server package itself, keeping it from starting with a password of its
# own); the tests read its address and account from these variables. Beside a
# server the script did not install, and without an account for it, those
# tests are skipped (status 3).
server=0
bash scripts/start-firebird-server.sh || server=$?
if ((server == 0)); then
  export VESTRANA_TEST_SERVER=127.0.0.1
  export VESTRANA_TEST_SERVER_USER=${VESTRANA_TEST_SERVER_USER:-SYSDBA}
  if [[ -z ${VESTRANA_TEST_SERVER_PASSWORD:-} ]]; then
    VESTRANA_TEST_SERVER_PASSWORD=$(tr -d '\n' < "${VESTRANA_TEST_SERVER_PASSWORD_FILE:-/etc/firebird/3.0/vestrana-test.password}")
    export VESTRANA_TEST_SERVER_PASSWORD
  fi
elif ((server == 3)); then
  unset VESTRANA_TEST_SERVER
else
  exit "$server"
fi
