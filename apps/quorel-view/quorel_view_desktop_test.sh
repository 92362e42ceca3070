#!/usr/bin/env bash
# The page window on a desktop with a window manager, as a learner uses it: the answer typed on
# the keyboard (Latin, and Russian through the keyboard layout file with a stress) reaches the
# exercise player's conversation, Shift+Esc ends the exercise. quorel-host stands in for the
# player. Run inside dbus-run-session and tools/test-desktop/on_test_desktop.sh.
#   quorel_view_desktop_test.sh QUOREL-VIEW QUOREL-HOST PAGES-FOLDER
# NERQ_SCREENSHOT_DIR=DIR keeps a picture of each page kind (input, Russian input, choice,
# statistics).
set -euo pipefail
view="$1" host="$2" pages="$3"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" XDG_STATE_HOME="$work/state" QT_QPA_PLATFORM=xcb
source "$(dirname "$0")/../../tools/common/desktop_script_rig.sh"
received() {
  for _ in $(seq 100); do
    grep -qF -- "$1" "$work/player.log" && return 0
    sleep 0.1
  done
  return 1
}
page_window() {
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
show() {
  cp "$pages/$1.rrt" "$work/page.rrt"
  "$host" exec Quorel_ Quorel_ "ShowPg(\"$work/page.rrt\",1,81,,,VOSK_TAL)" >/dev/null
  sleep 0.5
}

# A layout file that makes m, a and o Russian; the player's side prints what it receives.
layout="$work/klavimo.klo"
head -c 1280 /dev/zero >"$layout"
for pair in "m ec" "a e0" "o ee"; do
  read -r key byte <<<"$pair"
  printf "\\x$byte" | dd of="$layout" bs=1 seek="$(printf '%d' "'$key")" conv=notrunc status=none
done
NERQ_REG="$(dirname "$host")/nerq-reg"
[ -x "$NERQ_REG" ] && "$NERQ_REG" set 'E\_KyrKlavimo' "$layout" >/dev/null
"$host" serve --service testara --topic Key04D2DDE --raw >"$work/player.log" 2>&1 &
pids+=($!)

cp "$pages/eingabe.rrt" "$work/page.rrt"
"$view" "$work/page.rrt" 1 W=80 P=VOSK_TAL >"$work/view.log" 2>&1 &
view_pid=$!
pids+=("$view_pid")
win="$(page_window 'Lektion')" || { fail "kein Fenster: $(cat "$work/view.log")"; exit 1; }
sleep 0.5

# 1. A Latin answer: typed, Enter.
shot 1-eingabe
xdotool type --delay 30 "Haus"
xdotool key Return
received "execute Haus]" || fail "die Antwort kommt nicht an: $(cat "$work/player.log")"

# 2. A Russian answer typed on the German keyboard, the stress in the learner's notation ("/"
# before the vowel; the dead ´ key of a real keyboard does not pass a virtual screen's compose).
show kyrillisch
xdotool key ctrl+a BackSpace
xdotool type --delay 30 "m/ama"
shot 2-kyrillisch
xdotool key Return
received "$(printf 'execute \xec/\xe0\xec\xe0]')" || fail "die russische Antwort kommt nicht an: $(cat -v "$work/player.log")"

# 3. A choice by its key.
show auswahl
shot 3-auswahl
xdotool key 3 Return
received "execute [Btn_--+]" || fail "die Auswahl kommt nicht an: $(cat -v "$work/player.log")"

# 4. The statistics page; Shift+Esc ends the exercise and the window.
show statistik
shot 4-statistik
xdotool key shift+Escape
received 'execute [$End$]' || fail "Umschalt+Esc beendet die Übung nicht: $(cat -v "$work/player.log")"
for _ in $(seq 50); do kill -0 "$view_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$view_pid" 2>/dev/null && fail "das Fenster bleibt nach Umschalt+Esc offen"

[ "$failures" -eq 0 ] && echo "Fenster der Kursseiten auf dem Bildschirm: alles in Ordnung"
exit "$failures"
