#!/usr/bin/env bash
# Recording the learner as the viewer asks for it, on SDL's disk driver (its input file is the
# microphone) and a desktop with a window manager: a recording runs until the next batch and is
# kept; a device that stops delivering in the middle ends the recording by itself, the learner
# is told in a box without another batch, nothing half written is left, and the engine goes on
# serving. Run inside dbus-run-session and tools/test-desktop/on_test_desktop.sh.
#   vokara_recording_desktop_test.sh VOKARA QUOREL-HOST DICTIONARY-FOLDER
# NERQ_SCREENSHOT_DIR=DIR also keeps a picture of the screen with the box.
set -euo pipefail
vokara="$1" quorel="$2" dict="$3/RUSSWB??.AIX"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" QT_QPA_PLATFORM=xcb
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" SDL_DISKAUDIOFILEIN="$work/voice.raw"
source "$(dirname "$0")/../../tools/common/desktop_script_rig.sh"

start_engine() {
  "$vokara" "$dict" /cchs204 >"$work/engine.log" 2>&1 &
  engine_pid=$!
  pids+=("$engine_pid")
  main="$(window_named 'Speech Engine')" || { fail "kein Fenster der Sprachausgabe"; exit 1; }
}
stop_engine() {
  "$quorel" post --program Vokara NerqCloseApplication 0 0
  for _ in $(seq 100); do kill -0 "$engine_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$engine_pid" || fail "die Sprachausgabe endete mit Status $?"
}
batch() { printf '%s\n' "$@" | "$quorel" exec Vokara CONVSPEAK || fail "Aufruf abgelehnt: $*"; }

mkdir -p "$work/rec"
head -c 441000 /dev/urandom >"$work/voice.raw"  # five seconds of "voice"

# 1. A recording of a second and a half, ended by the next batch, is kept whole.
start_engine
batch "[R $work/rec/p12.wav]"
sleep 1.5
batch "-"
size=$(stat -c %s "$work/rec/p12.wav" 2>/dev/null || echo 0)
[ "$size" -gt $((44 + 88200)) ] || fail "die Aufnahme fehlt oder ist zu kurz ($size Bytes)"
[ "$(ls -A "$work/rec")" = p12.wav ] || fail "im Aufnahmeordner liegt mehr: $(ls -A "$work/rec")"
stop_engine

# 2. The device hangs (the driver waits three seconds for each block): the recording ends by
# itself with a box, before any further batch; nothing is kept, nothing is left behind.
export SDL_DISKAUDIODELAY=3000
start_engine
batch "[R $work/rec/p13.wav]"
box="$(window_named 'Speech Engine' "$main")" || fail "keine Meldung, als das Gerät nichts mehr lieferte"
if [ -n "${box:-}" ]; then
  shot aufnahmegeraet-haengt
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers Return
fi
[ "$(ls -A "$work/rec")" = p12.wav ] || fail "nach dem Ausfall liegt im Aufnahmeordner: $(ls -A "$work/rec")"
"$quorel" request Vokara CONVSPEAK ITEMSPEAK >/dev/null || fail "die Sprachausgabe antwortet nicht mehr"
batch "-"
stop_engine

[ "$failures" -eq 0 ] && echo "Aufnahmen der Sprachausgabe: alles in Ordnung"
exit "$failures"
