#!/usr/bin/env bash
# Kurvis on a desktop with a window manager, as a learner sees it: two recordings of the sample
# dictionary (one word by two speakers), a click on each play panel sounds its recording through
# SDL's disk driver, and the overlay shows both curves aligned. Run inside dbus-run-session and
# tools/test-desktop/on_test_desktop.sh.
#   kurvis_desktop_test.sh KURVIS QUOREL-HOST NERQ-SAY DICTIONARY-FOLDER
# NERQ_SCREENSHOT_DIR=DIR keeps the pictures of the two curves and of the overlay.
set -euo pipefail
kurvis="$1" quorel="$2" say="$3" dict="$4/RUSSWB??.AIX"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/disk.raw"
# With NERQ_SCREENSHOT_DIR a picture of the window (ImageMagick's import); it must show more
# than a few colours (curves, not an empty frame).
shot() {
  [ -n "${NERQ_SCREENSHOT_DIR:-}" ] || return 0
  import -window "$win" "$NERQ_SCREENSHOT_DIR/$1.png"
  local colours
  colours="$(convert "$NERQ_SCREENSHOT_DIR/$1.png" -format %k info:)"
  [ "$colours" -ge 8 ] || fail "$1: das Bild hat nur $colours Farben"
}

"$say" --dict "$dict" --no-play --wav "$work/referenz.wav" 'спаси́бо'
"$say" --dict "$dict" --no-play --wav "$work/eigene.wav" ':s1_спаси́бо'
"$kurvis" "$work/referenz.wav" "$work/eigene.wav" >"$work/kurvis.log" 2>&1 &
pid=$!
pids+=("$pid")
win=""
for _ in $(seq 100); do
  win="$(xdotool search --onlyvisible --name '^Kurvis$' 2>/dev/null | head -n1 || true)"
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { fail "kein Fenster"; cat "$work/kurvis.log" >&2; exit 1; }
xdotool windowsize --sync "$win" 700 360 2>/dev/null || true
sleep 0.5
shot kurvis-zwei-aufnahmen

# A click on each play panel: the reference (upper half), then, once it has ended, the own one.
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" 12 $((HEIGHT * 3 / 8)) click 1
sleep 2.5
xdotool mousemove --window "$win" 12 $((HEIGHT * 7 / 8)) click 1
sleep 2.5

"$quorel" exec Kurvis Macro "[OVERLAY]" || fail "[OVERLAY] nicht angenommen"
sleep 0.5
shot kurvis-ueberlagert

"$quorel" exec Kurvis Macro "[C]" || fail "[C] nicht angenommen"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" || fail "Kurvis endete mit Status $?"

# The device got both recordings in turn. SDL plays silence between buffers, so the sound is
# compared without zero bytes.
{ tail -c +45 "$work/referenz.wav"; tail -c +45 "$work/eigene.wav"; } >"$work/expected.raw"
[ -s "$work/disk.raw" ] || fail "das Gerät bekam keinen Klang"
cmp -s <(tr -d '\000' <"$work/disk.raw") <(tr -d '\000' <"$work/expected.raw") ||
  fail "das Gerät bekam nicht beide Aufnahmen ($(stat -c %s "$work/disk.raw") Bytes)"

[ "$failures" -eq 0 ] || { cat "$work/kurvis.log" >&2; exit 1; }
echo "kurvis auf dem Bildschirm: alle Prüfungen bestanden"
