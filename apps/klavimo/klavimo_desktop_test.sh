#!/usr/bin/env bash
# The layout tool on a desktop with a window manager: each layout reached by a later start
# shows in the running window's title; the red keyboard warning comes and goes with the X
# server's keyboard layout and group; "Bearbeiten" on the own layout opens the character
# table beside it, whose sign fonts are chosen by their first letter. With NERQ_SCREENSHOT_DIR
# set, a screenshot of each.
set -uo pipefail
klavimo=$1 quorel_host=$2
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
export NERQ_REGISTRY_DIR="$work/registry" QT_QPA_PLATFORM=xcb
fail() { echo "FEHLER: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/common/desktop_script_rig.sh"
# Whether the window shows the red status line (the warning's colour appears nowhere else).
warns() {
  import -window "$1" "$work/window.png" 2>/dev/null || return 2
  [ "$(convert "$work/window.png" -fill black +opaque '#FFA0A0' -fill white -opaque '#FFA0A0' \
        -format '%[fx:maxima.r>0]' info:)" = 1 ]
}
# The check runs once a second: wait for the warning to be shown (yes) or gone (no).
expect_warning() {
  for _ in $(seq 30); do
    warns "$1"
    case "$?:$2" in 0:yes | 1:no) return 0 ;; 2:*) return 1 ;; esac
    sleep 0.2
  done
  return 1
}

"$klavimo" --belegungen-schreiben "$work/klavimo.klo" || fail "the bundled layouts"
"$(dirname "$quorel_host")/nerq-reg" set 'E\_KyrKlavimo' "$work/klavimo.klo" >/dev/null
printf 'a\xc9\x91\r\nA\xc9\x90\r\ne\xc9\x9b\r\ns\xca\x83\r\nS\xca\x92\r\nr\xca\x81\r\no\xc9\x94\r\n' >"$work/IPAkey.txt"
"$(dirname "$quorel_host")/nerq-reg" set 'E\_IPAKlavimo' "$work/IPAkey.txt" >/dev/null
setxkbmap de || fail "setxkbmap de"
"$klavimo" E >"$work/klavimo.log" 2>&1 &
first=$!
window_named 'Tastaturbelegung "empfohlene Belegung"' >/dev/null || fail "no window: $(cat "$work/klavimo.log")"
sleep 0.5
shot klavimo-0-empfohlen
n=1
for pair in 'A:Ähnlichkeit' 'O:russisches Original' 'T:Transliteration' 'B:benutzerdefiniert'; do
  "$klavimo" "${pair%%:*}" || fail "start ${pair%%:*}"
  window_named "Tastaturbelegung \"${pair#*:}\"" >/dev/null || fail "layout ${pair#*:} not shown"
  sleep 0.3
  shot "klavimo-$n-${pair%%:*}"
  n=$((n + 1))
done
id=$(xdotool search --onlyvisible --name 'Tastaturbelegung' | head -n1)
expect_warning "$id" no || fail "a warning under the German keyboard"
setxkbmap us
expect_warning "$id" yes || fail "no warning under the US keyboard"
sleep 0.5  # the window narrows to keep its keys square
shot klavimo-warnung
# Two layouts: the one of the keyboard's group counts (the first one, as the X server starts;
# keys sent by xdotool do not switch groups under Xvfb).
setxkbmap -layout us,de
expect_warning "$id" yes || fail "no warning in the US group"
setxkbmap -layout de,us
expect_warning "$id" no || fail "a warning in the German group"
xdotool windowactivate --sync "$id" 2>/dev/null
xdotool key --window "$id" ctrl+d
window_named 'Tastaturbelegung "Deutsch"' >/dev/null || fail "German view not shown"
sleep 0.3
shot klavimo-deutsch
xdotool key --window "$id" alt+i
window_named 'Tastaturbelegung "IPA"' >/dev/null || fail "IPA view not shown"
sleep 0.3
shot klavimo-ipa
xdotool key --window "$id" ctrl+b
window_named 'Tastaturbelegung "benutzerdefiniert"' >/dev/null || fail "back to the own layout"
xdotool key --window "$id" alt+b
window_named '^Zeichen$' >/dev/null || fail "the character table did not open"
sleep 0.5
shot klavimo-zeichen
zid=$(xdotool search --onlyvisible --name '^Zeichen$' | head -n1)
for pair in 'S:symbol' 'W:wingdings' 'I:ipaa' 'I:ipa-sil'; do  # the second I goes on to "IPA (Sil)"
  xdotool windowactivate --sync "$zid" 2>/dev/null
  xdotool key --window "$zid" "${pair%%:*}"
  sleep 0.5
  shot "klavimo-zeichen-${pair#*:}"
done
"$quorel_host" exec Klavimo _kbdLayout "[Close]" >/dev/null || fail "close macro refused"
for _ in $(seq 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "the close macro did not close the tool"
first=
echo ok
