#!/usr/bin/env bash
# The speech engine program flooded with executes sent without waiting, on a private session
# bus of its own; prints how long the flood took, the longest wait between two answers (the
# goal: below one second) and how soon a request answered:
#   bench/dde/run_vokara_flood_bench.sh BUILD_DIR [COUNT]
set -euo pipefail
build=$(cd "$1" && pwd)
count=${2:-10000}
here=$(cd "$(dirname "$0")/../.." && pwd)
exec dbus-run-session -- bash -c '
  set -euo pipefail
  tmp=$(mktemp -d); trap "kill \$vpid 2>/dev/null; rm -rf \$tmp" EXIT
  export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
  export NERQ_REGISTRY_DIR=$tmp XDG_RUNTIME_DIR=$tmp
  "$1/bin/vokara" "$2/samples/course/WB/RUSSWB??.AIX" /cchs204 >"$tmp/vokara.log" 2>&1 &
  vpid=$!
  for _ in $(seq 50); do "$1/bin/quorel-host" request Vokara CONVSPEAK ITEMSPEAK >/dev/null 2>&1 && break; sleep 0.1; done
  "$1/apps/vokara/vokara_flood_client" "$3" 4242
' _ "$build" "$here" "$count"
