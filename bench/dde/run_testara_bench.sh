#!/usr/bin/env bash
# Runs the exercise player program's benchmark on a private session bus of its own:
#   bench/dde/run_testara_bench.sh BUILD_DIR [benchmark options]
set -euo pipefail
build=$1; shift
exec dbus-run-session -- "$build/bench/dde/testara_bench" "$@"
