#!/usr/bin/env bash
# Runs the inter-process benchmarks on a private session bus of their own:
#   bench/dde/run_dde_bench.sh BUILD_DIR [benchmark options]
set -euo pipefail
build=$1; shift
exec dbus-run-session -- "$build/bench/dde/dde_bench" "$@"
