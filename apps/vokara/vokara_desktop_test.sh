#!/usr/bin/env bash
# The speech engine's window on a desktop with a window manager, as a learner sees it: the frame
# (title bar included) lies on the screen at the first start and comes back to the same place;
# the title names the program; a second start brings the running window to the front and ends
# quietly. Run inside dbus-run-session and tools/test-desktop/on_test_desktop.sh.
#   vokara_desktop_test.sh VOKARA QUOREL-HOST DICTIONARY-FOLDER
# NERQ_SCREENSHOT_DIR=DIR also keeps a picture of the screen after each step.
set -euo pipefail
vokara="$1" quorel="$2" dict="$3/RUSSWB??.AIX"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
source "$(dirname "$0")/../../tools/common/desktop_script_rig.sh"

# Waits for the engine's window and prints its id.
engine_window() {
  local id
  for _ in $(seq 300); do
    id="$(xdotool search --onlyvisible --name 'Speech Engine' 2>/dev/null | head -n1 || true)"
    if [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      echo "$id"; return 0
    fi
    sleep 0.1
  done
  return 1
}
# The frame's upper-left corner: the client area's place minus the frame's left and top edges.
frame_origin() {
  local x y extents
  x="$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')"
  y="$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read -r left _ top _ <<<"$extents"
  echo "$((x - left)) $((y - top))"
}
start_engine() {
  "$vokara" "$dict" /cchs204 >"$work/engine.log" 2>&1 &
  engine_pid=$!
  pids+=("$engine_pid")
}
stop_engine() {
  "$quorel" post --program Vokara NerqCloseApplication 0 0
  for _ in $(seq 200); do kill -0 "$engine_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$engine_pid" || fail "die Sprachausgabe endete mit einem Fehler"
}

# 1. First start, nothing stored: the whole frame is on the screen.
start_engine
win="$(engine_window)" || { fail "kein Fenster der Sprachausgabe"; exit 1; }
shot 1-erster-start
read -r fx fy <<<"$(frame_origin "$win")"
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] || fail "der Rahmen liegt beim ersten Start bei $fx,$fy, die Titelleiste nicht auf dem Bildschirm"
title="$(xdotool getwindowname "$win")"
case "$title" in
  *"???"* | "") fail "der Fenstertitel ist \"$title\"" ;;
  *"Speech Engine"*) ;;
  *) fail "der Fenstertitel nennt das Programm nicht: \"$title\"" ;;
esac

# 2. A second start while the window is minimised: it comes back, the second start ends quietly.
xdotool windowminimize "$win"
for _ in $(seq 50); do xwininfo -id "$win" | grep -q IsViewable || break; sleep 0.1; done
"$vokara" "$dict" /cchs204 >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
for _ in $(seq 200); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then
  fail "der zweite Start endet nicht (zeigt er eine Meldung?)"
  shot 2-zweiter-start-haengt
  kill "$second"
else
  wait "$second" || fail "der zweite Start endete mit Status $?"
  grep -q 'läuft bereits' "$work/second.log" || fail "der zweite Start sagt nicht, was geschah: $(cat "$work/second.log")"
  ! grep -qi 'org\.nerq\|d-bus\|dbus' "$work/second.log" || fail "der zweite Start spricht vom Bus: $(cat "$work/second.log")"
fi
for _ in $(seq 100); do xwininfo -id "$win" | grep -q IsViewable && break; sleep 0.1; done
xwininfo -id "$win" | grep -q IsViewable || fail "das laufende Fenster kam nicht nach vorn"
shot 2-nach-zweitem-start

# 3. Closed and started again: the frame is where it was (no creeping by a title bar's height).
xdotool windowmove --sync "$win" 150 120 2>/dev/null || true
sleep 0.3
read -r before_x before_y <<<"$(frame_origin "$win")"
stop_engine
start_engine
win="$(engine_window)" || { fail "kein Fenster beim zweiten Start"; exit 1; }
sleep 0.3
read -r again_x again_y <<<"$(frame_origin "$win")"
shot 3-wieder-gestartet
[ "$again_x $again_y" = "$before_x $before_y" ] ||
  fail "der Rahmen lag bei $before_x,$before_y und kommt bei $again_x,$again_y wieder"
stop_engine

[ "$failures" -eq 0 ] && echo "Fenster der Sprachausgabe: alles in Ordnung"
exit "$failures"
