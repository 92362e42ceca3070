#!/usr/bin/env bash
# The layout tool on a desktop with a window manager: each layout reached by a later start
# shows in the running window's title; "Bearbeiten" on the own layout opens the character
# table beside it. With NERQ_SCREENSHOT_DIR set, a screenshot of each.
set -uo pipefail
klavimo=$1 quorel_host=$2
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
export NERQ_REGISTRY_DIR="$work/registry" QT_QPA_PLATFORM=xcb
fail() { echo "FEHLER: $*" >&2; exit 1; }
shot() { [ -z "${NERQ_SCREENSHOT_DIR:-}" ] || import -window root "$NERQ_SCREENSHOT_DIR/$1.png"; }
window_named() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

"$klavimo" --belegungen-schreiben "$work/klavimo.klo" || fail "the bundled layouts"
"$(dirname "$quorel_host")/nerq-reg" set 'E\_KyrKlavimo' "$work/klavimo.klo" >/dev/null
printf 'a\xc9\x91\r\nA\xc9\x90\r\ne\xc9\x9b\r\ns\xca\x83\r\nS\xca\x92\r\nr\xca\x81\r\no\xc9\x94\r\n' >"$work/IPAkey.txt"
"$(dirname "$quorel_host")/nerq-reg" set 'E\_IPAKlavimo' "$work/IPAkey.txt" >/dev/null
"$klavimo" E >"$work/klavimo.log" 2>&1 &
first=$!
window_named 'Tastaturbelegung "empfohlene Belegung"' || fail "no window: $(cat "$work/klavimo.log")"
sleep 0.5
shot klavimo-0-empfohlen
n=1
for pair in 'A:Ähnlichkeit' 'O:russisches Original' 'T:Transliteration' 'B:benutzerdefiniert'; do
  "$klavimo" "${pair%%:*}" || fail "start ${pair%%:*}"
  window_named "Tastaturbelegung \"${pair#*:}\"" || fail "layout ${pair#*:} not shown"
  sleep 0.3
  shot "klavimo-$n-${pair%%:*}"
  n=$((n + 1))
done
id=$(xdotool search --onlyvisible --name 'Tastaturbelegung' | head -n1)
xdotool windowactivate --sync "$id" 2>/dev/null
xdotool key --window "$id" ctrl+d
window_named 'Tastaturbelegung "Deutsch"' || fail "German view not shown"
sleep 0.3
shot klavimo-deutsch
xdotool key --window "$id" alt+i
window_named 'Tastaturbelegung "IPA"' || fail "IPA view not shown"
sleep 0.3
shot klavimo-ipa
xdotool key --window "$id" ctrl+b
window_named 'Tastaturbelegung "benutzerdefiniert"' || fail "back to the own layout"
xdotool key --window "$id" alt+b
window_named '^Zeichen$' || fail "the character table did not open"
sleep 0.5
shot klavimo-zeichen
"$quorel_host" exec Klavimo _kbdLayout "[Close]" >/dev/null || fail "close macro refused"
for _ in $(seq 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "the close macro did not close the tool"
first=
echo ok
