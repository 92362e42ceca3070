#!/usr/bin/env bash
# The engine's animation commands as the viewer sends them, on a private session bus (run under
# dbus-run-session): a start runs the sample script and code 7 reaches the viewer's window when
# it ends; a looping script runs until the next batch stops it, which also gives code 7; a start
# with a bad rectangle or description starts nothing.
set -euo pipefail
vokara="$1"
quorel="$2"
wb="$3"
course="$4"
source "$(dirname "$0")/vokara_test_rig.sh"

listen() {  # listen COUNT [TIMEOUT]: the next COUNT notifications to window 42 into listen.log
  rm -f "$tmp/listen.log"
  "$quorel" listen --window 42 --count "$1" --timeout "${2:-20}" >"$tmp/listen.log" 2>&1 &
  lpid=$!
  for _ in $(seq 50); do grep -q "Fensterkennung 42" "$tmp/listen.log" 2>/dev/null && break; sleep 0.1; done
}

# "da": 2 s of articulation that also speaks the word; the speech ends (2) and then the animation (7).
listen 2
start=$(date +%s%N)
printf '[H 42]\n[AA%s/SAG/Sagittal.ani]\n[ACda]\n[A!N 42 10,10,410,410,0]\n' "$course" | "$quorel" exec Vokara CONVSPEAK ||
  fail "exec"
wait "$lpid" || fail "notifications: $(cat "$tmp/listen.log")"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
grep -q "WM_COMMAND 3000 7" "$tmp/listen.log" || fail "no code 7: $(cat "$tmp/listen.log")"
grep -q "WM_COMMAND 3000 2" "$tmp/listen.log" || fail "the P line did not speak: $(cat "$tmp/listen.log")"
[ "$elapsed" -ge 1500 ] || fail "the animation ended after $elapsed ms, before its script"

# A looping script runs until the next batch, whose start stops it with code 7.
printf '[ACVokale]\n[A!N 42 0 0 200 200 0]\n' | "$quorel" exec Vokara CONVSPEAK || fail "exec loop"
sleep 1
listen 1
printf '[Z]\n' | "$quorel" exec Vokara CONVSPEAK || fail "exec stop"
wait "$lpid" || fail "stopping by a new batch: $(cat "$tmp/listen.log")"
[ "$(grep WM_ "$tmp/listen.log")" = "WM_COMMAND 3000 7" ] || fail "stop: $(cat "$tmp/listen.log")"

# Refused starts: no animation runs, so no code 7 comes.
listen 1 3
printf '[A!N 42 0 0 0 100 0]\n[A!N 42 0 0 100000 100 0]\n[AA%s/fehlt.ani]\n[A!N 42 0 0 100 100 0]\n' "$course" |
  "$quorel" exec Vokara CONVSPEAK || fail "exec refused"
wait "$lpid" && fail "a refused start notified the viewer: $(cat "$tmp/listen.log")"
kill -0 "$vpid" || fail "the engine ended"
echo "vokara animation: all checks passed"
