# The common start of the programs' cross-process test scripts, sourced after `set -euo
# pipefail`: a private folder $work, removed at the end together with every process whose id
# the script added to pids; fail counts a failure, and the script ends with `exit "$failures"`.
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }
