#!/usr/bin/env bash
# Export, import and deletion of a page's recordings as the viewer asks for them and the learner
# answers, on a desktop with a window manager: the command is answered at once, the folder
# chooser opens at the folder chosen last time, the question before replacing a file takes
# "Alle", the count is shown, the question before deleting comes after the answer to the call,
# and the engine goes on serving. Run inside dbus-run-session and
# tools/test-desktop/on_test_desktop.sh.
#   vokara_transfer_desktop_test.sh VOKARA QUOREL-HOST NERQ-REG DICTIONARY-FOLDER
# NERQ_SCREENSHOT_DIR=DIR also keeps a picture of the screen at each window.
set -euo pipefail
vokara="$1" quorel="$2" reg="$3" dict="$4/RUSSWB??.AIX"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
source "$(dirname "$0")/../../tools/common/desktop_script_rig.sh"

# Presses keys in a window once it has the focus.
press() {
  local win="$1"
  shift
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers "$@"
}
gone() { for _ in $(seq 50); do xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0; sleep 0.1; done; return 1; }

mkdir -p "$work/rec" "$work/usb"
printf 'eins' >"$work/rec/p12_1.wav"
printf 'zwei' >"$work/rec/p12_2.wav"
printf 'alt' >"$work/usb/p12_1.wav"
"$reg" set 'E\Vokara.exe\Rec' --value ExDir "$work/usb/"
"$reg" set 'E\Vokara.exe\Rec' --value ImDir "$work/usb/"

"$vokara" "$dict" /cchs204 >"$work/engine.log" 2>&1 &
pids+=("$!")
main="$(window_named 'Speech Engine')" || { fail "kein Fenster der Sprachausgabe"; exit 1; }

# Export: the call is answered before the learner has chosen.
printf '[E "%s/rec/p12*.wav"]\n' "$work" | timeout 4 "$quorel" exec Vokara CONVSPEAK ||
  fail "der Aufruf des Exports wird nicht sofort beantwortet"
chooser="$(window_named 'exportieren nach')" || { fail "keine Ordnerauswahl zum Export"; exit 1; }
shot 1-export-ordnerauswahl
press "$chooser" Return
question="$(window_named 'Speech Engine' "$main")" || { fail "keine Frage vor dem Ersetzen"; exit 1; }
shot 2-export-frage
press "$question" alt+a
gone "$question" || fail "die Frage bleibt nach \"Alle\" offen"
count="$(window_named 'Speech Engine' "$main")" || { fail "keine Meldung der Anzahl"; exit 1; }
shot 3-export-gemeldet
press "$count" Return
gone "$count" || fail "die Meldung bleibt nach Enter offen"
[ "$(cat "$work/usb/p12_1.wav")" = eins ] || fail "p12_1.wav nicht ersetzt: $(cat "$work/usb/p12_1.wav")"
[ "$(cat "$work/usb/p12_2.wav")" = zwei ] || fail "p12_2.wav nicht exportiert"

# Import while the viewer keeps the engine's window hidden: the page's recordings are deleted
# first ("Ja"), then the two files come back.
printf 'drei' >"$work/rec/p12_9.wav"
printf '[S-]\n[I %s/rec/p12*.wav]\n' "$work" | timeout 4 "$quorel" exec Vokara CONVSPEAK ||
  fail "der Aufruf des Imports wird nicht sofort beantwortet"
question="$(window_named 'Speech Engine' "$main")" || { fail "keine Frage vor dem Import"; exit 1; }
shot 4-import-frage
press "$question" alt+j
chooser="$(window_named 'importieren von')" || { fail "keine Ordnerauswahl zum Import"; exit 1; }
shot 5-import-ordnerauswahl
press "$chooser" Return
count="$(window_named 'Speech Engine' "$main")" || { fail "keine Meldung der Anzahl"; exit 1; }
shot 6-import-gemeldet
press "$count" Return
[ ! -e "$work/rec/p12_9.wav" ] || fail "die alte Aufnahme der Seite ist nicht gelöscht"
[ "$(cat "$work/rec/p12_1.wav" 2>/dev/null)" = eins ] || fail "p12_1.wav nicht importiert"

# Deletion: the call is answered before the learner has answered the question; "Ja" deletes
# the page's recordings and no others.
printf 'andere Seite' >"$work/rec/p13_1.wav"
printf '[X "%s/rec/p12*.wav"]\n' "$work" | timeout 4 "$quorel" exec Vokara CONVSPEAK ||
  fail "der Aufruf des Löschens wird nicht sofort beantwortet"
question="$(window_named 'Speech Engine' "$main")" || { fail "keine Frage vor dem Löschen"; exit 1; }
shot 7-loeschen-frage
press "$question" alt+j
gone "$question" || fail "die Frage bleibt nach \"Ja\" offen"
for _ in $(seq 20); do [ -e "$work/rec/p12_1.wav" ] || break; sleep 0.1; done
[ ! -e "$work/rec/p12_1.wav" ] && [ ! -e "$work/rec/p12_2.wav" ] || fail "die Aufnahmen der Seite sind nicht gelöscht"
[ -e "$work/rec/p13_1.wav" ] || fail "die Aufnahme einer anderen Seite ist gelöscht"

"$quorel" request Vokara CONVSPEAK ITEMSPEAK >/dev/null || fail "die Sprachausgabe antwortet nicht mehr"
"$quorel" post --program Vokara NerqCloseApplication 0 0

[ "$failures" -eq 0 ] && echo "Import, Export und Löschen der Aufnahmen: alles in Ordnung"
exit "$failures"
