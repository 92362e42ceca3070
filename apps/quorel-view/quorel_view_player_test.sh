#!/usr/bin/env bash
# The page window with the real exercise player, as a learner uses them: the player starts the
# window it finds in the registry, the learner types one answer right and one wrong on the
# keyboard (Russian through the keyboard layout file), sees the hint and solution box, breaks off
# with Esc, reaches the statistics page and ends with Shift+Esc, which ends the player too. Then a
# test to its end: seven answers, the statistics page, Shift+Esc hands the test in and the
# results file is written.
# Run inside dbus-run-session and tools/test-desktop/on_test_desktop.sh.
#   quorel_view_player_test.sh QUOREL-VIEW TESTARA NERQ-REG KEY-FOLDER
# NERQ_SCREENSHOT_DIR=DIR keeps a picture of each step.
set -euo pipefail
view="$1" testara="$2" reg="$3" keys="$4"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
# The window is the player's child: it goes with the virtual screen at the latest.
export NERQ_REGISTRY_DIR="$work/registry" XDG_STATE_HOME="$work/state" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
shot() { [ -z "${NERQ_SCREENSHOT_DIR:-}" ] || import -window root "$NERQ_SCREENSHOT_DIR/player-$1.png"; }
pages="$work/pages"
page() { ls "$pages"/\$GRK*.rrt 2>/dev/null | head -n1; }
# Waits until the page file holds TEXT (ASCII).
page_has() {
  for _ in $(seq 100); do
    p="$(page)"
    [ -n "$p" ] && grep -qaF -- "$1" "$p" && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the window's title is TITLE.
titled() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The player finds the window here; the course's recommended layout types Russian by sound.
"$reg" set 'R\Quorel_.exe' "$(readlink -f "$view")" >/dev/null
"$reg" set 'E\_KyrKlavimo' "$(cd "$(dirname "$0")/../.." && pwd)/samples/course/klavimo.klo" >/dev/null
mkdir -p "$work/pages"

"$testara" Kurzantworten.key /V:"$keys" /T:"$work/pages" /S:0 /M:1 >"$work/player.log" 2>&1 &
player_pid=$!
pids+=("$player_pid")
titled "Lektion Kurzantworten" || { fail "kein Fenster mit der ersten Seite: $(cat "$work/player.log")"; exit 1; }
page_has "Frage Nr. 1 von" || fail "keine erste Seite"
sleep 0.5
shot 1-erste-frage

# Problem 1, right: дом.
xdotool type --delay 40 "dom"
xdotool key Return
page_has "Frage Nr. 2 von" || fail "die richtige Antwort führt nicht zur zweiten Frage: $(tr -d '\r' <"$(page)" | head -c 400)"
sleep 0.5

# Problem 2, wrong: мама without the stress the exercise asks for.
xdotool type --delay 40 "mama"
xdotool key Return
page_has "brdrbtw" || fail "die falsche Antwort zeigt keinen Lösungskasten"
sleep 0.5
shot 2-falsch
grep -qaF "Frage Nr. 2 von" "$(page)" || fail "nach der falschen Antwort nicht dieselbe Frage"
LC_ALL=C grep -qaF "$(printf '\\plain}\xec\xe0\xec\xe0\\absw')" "$(page)" ||
  fail "nach der falschen Antwort steht sie nicht mehr im Eingabefeld"

# Esc breaks off: the statistics page.
xdotool key Escape
titled "Statistik zur Lektion Kurzantworten" || fail "Esc führt nicht zur Statistik: $(tr -d '\r' <"$(page)" | head -c 400)"
sleep 0.5
shot 3-statistik
grep -qaF "richtig und" "$(page)" || fail "die Statistik nennt die richtigen Antworten nicht"

# Shift+Esc ends the exercise: window and player end.
xdotool key shift+Escape
for _ in $(seq 100); do kill -0 "$player_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$player_pid" 2>/dev/null; then fail "das Übungsprogramm läuft nach Umschalt+Esc weiter"; else
  wait "$player_pid" || fail "das Übungsprogramm endet mit Status $?"
fi
for _ in $(seq 50); do xdotool search --onlyvisible --name "Kurzantworten" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "Kurzantworten" >/dev/null 2>&1 && fail "das Fenster bleibt offen"

# A test to its end.
pages="$work/test-pages"
mkdir -p "$pages"
"$testara" Lektion5.key /V:"$keys" /T:"$pages" /S:0 >"$work/test.log" 2>&1 &
test_pid=$!
pids+=("$test_pid")
titled "Lektion Lektion5" || { fail "kein Fenster für das Testat: $(cat "$work/test.log")"; exit 1; }
sleep 0.5
n=1
for answer in "mat#" "brat" "moq" "key:2" "key:1 3" "u menq est# brat" "Sohn"; do
  page_has "Frage Nr. $n von 7" || fail "Frage $n des Testats kommt nicht: $(tr -d '\r' <"$(page)" | head -c 300)"
  sleep 0.3
  case "$answer" in
    key:*) xdotool key ${answer#key:} ;;
    *) xdotool type --delay 30 "$answer" ;;
  esac
  xdotool key Return
  n=$((n + 1))
done
titled "Statistik zur Lektion Lektion5" || fail "das Testat endet nicht mit der Statistik"
sleep 0.5
shot 4-testat-statistik
xdotool key shift+Escape
# The player asks whether to hand the test in (Enter: yes) and says where it saved it.
for _ in $(seq 20); do
  kill -0 "$test_pid" 2>/dev/null || break
  sleep 0.5
  xdotool key Return
done
kill -0 "$test_pid" 2>/dev/null && fail "das Übungsprogramm läuft nach der Abgabe weiter"
results="$pages/Lektion51.key"
if [ -f "$results" ]; then
  grep -qa 'KEYFILE KORREKTUR' "$results" || fail "die Ergebnisdatei ist keine Korrektur"
  LC_ALL=C grep -qaF "$(printf '\xec\xe0\xf2\xfc')" "$results" || fail "die getippte Antwort fehlt in der Ergebnisdatei"
else
  fail "keine Ergebnisdatei: $(ls "$pages"; cat "$work/test.log")"
fi

[ "$failures" -eq 0 ] && echo "Übung mit dem Fenster der Kursseiten: alles in Ordnung"
exit "$failures"
