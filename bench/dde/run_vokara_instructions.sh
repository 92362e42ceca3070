#!/usr/bin/env bash
# Instructions the speech engine program spends per batch when a sender waits for each reply
# (WaitingSenderBatches of vokara_bench), counted by callgrind: a figure that does not depend
# on the machine's load. The engine runs under callgrind on a private bus; the benchmark finds
# it running and drives it; only that case is counted (3 times 1000 batches).
#   bench/dde/run_vokara_instructions.sh BUILD_DIR [OUTPUT_FILE]
set -euo pipefail
command -v valgrind >/dev/null || { echo "valgrind fehlt (apt-get install valgrind)" >&2; exit 1; }
build=$(cd "$1" && pwd)
out=${2:-$build/vokara.callgrind}
here=$(cd "$(dirname "$0")/../.." && pwd)
exec dbus-run-session -- bash -c '
  set -euo pipefail
  build=$1 here=$2 out=$3
  tmp=$(mktemp -d); trap "kill \$vpid 2>/dev/null; rm -rf \$tmp" EXIT
  export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=5
  export NERQ_REGISTRY_DIR=$tmp
  valgrind --tool=callgrind --callgrind-out-file="$out" "$build/bin/vokara" \
    "$here/samples/course/WB/RUSSWB??.AIX" /cchs204 >"$tmp/vokara.log" 2>&1 &
  vpid=$!
  for _ in $(seq 300); do "$build/bin/quorel-host" request Vokara CONVSPEAK ITEMSPEAK >/dev/null 2>&1 && break; sleep 0.2; done
  callgrind_control -z "$vpid" >/dev/null 2>&1
  "$build/bench/dde/vokara_bench" --benchmark_filter=WaitingSenderBatches
  callgrind_control -d "$vpid" >/dev/null 2>&1
  total=$(callgrind_annotate "$out".1 2>/dev/null | awk "/PROGRAM TOTALS/ {gsub(\",\", \"\", \$1); print \$1}")
  echo "Befehle der Sprachausgabe je Stapel: $((total / 3000)) (callgrind: $out.1)"
' _ "$build" "$here" "$out"
