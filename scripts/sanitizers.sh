#!/usr/bin/env bash
# Builds the test suite under the sanitizer presets (CMakePresets.json) and
# runs it: asan-ubsan (AddressSanitizer and UndefinedBehaviorSanitizer) and
# tsan (ThreadSanitizer). Each preset is a whole build of its own in
# build-<preset>/, so it runs niced with two jobs; too long for the CI.
#
#   scripts/sanitizers.sh [asan-ubsan] [tsan] [-- <ctest arguments>]
#
# With no preset named, both run. ALVOS limits the build to some targets
# (ALVOS="test_app" scripts/sanitizers.sh tsan -- -R '^Janela'). A report
# stops the test that caused it (the run ends with status 1); the
# suppressions of reports from libraries we do not build (Qt, Firebird) are
# in scripts/sanitizers/. The leak check runs with intercept_tls_get_addr=0:
# with it on, GCC 12's LeakSanitizer crashes reading the thread-local blocks
# the Firebird client leaves behind ("Tracer caught signal 11").
# ThreadSanitizer runs without its lock-order check: the embedded Firebird
# engine holds more read locks at once than the check can follow, and stops
# it with "CHECK failed: sanitizer_deadlock_detector.h". It also lets a
# test start a program (pdftotext, the command line) after Qt's painter has
# started its pooled threads: the child only runs exec.
set -euo pipefail
cd "$(dirname "$0")/.."

presets=()
while (($#)) && [[ $1 != -- ]]; do
  case $1 in
    asan-ubsan|tsan) presets+=("$1") ;;
    *) echo "Preset desconhecido: $1 (use asan-ubsan ou tsan)" >&2; exit 2 ;;
  esac
  shift
done
(($#)) && shift
((${#presets[@]})) || presets=(asan-ubsan tsan)

scripts/install-deps.sh
source scripts/servidor-de-teste.sh

targets=()
for alvo in ${ALVOS:-}; do targets+=(--target "$alvo"); done

status=0
for preset in "${presets[@]}"; do
  echo "== $preset"
  nice -n 10 cmake --preset "$preset" >/dev/null
  nice -n 10 cmake --build --preset "$preset" "${targets[@]}"
  nice -n 10 ctest --preset "$preset" "$@" || status=1
done
exit "$status"
