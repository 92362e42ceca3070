#!/usr/bin/env bash
# Shows the speech engine as the viewer drives it: vokara starts on the sample course's talking
# dictionary, a batch registers the viewer's window and speaks a phrase, and the notifications
# the viewer gets are printed. On a desktop the phrase is heard; without a screen or sound
# device it runs headless. --wav OUT also writes what was spoken into OUT.
#   vokara_demo.sh BUILD-DIR [--wav OUT]
set -euo pipefail
build="$1"
shift
wav=""
[ "${1:-}" = "--wav" ] && wav="$(realpath -m "$2")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dict="$root/samples/course/WB/RUSSWB??.AIX"
quorel="$build/bin/quorel-host"
vokara="$build/bin/vokara"

# Without its own session bus (a console login, CI) the demo brings one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -z "${NERQ_DEMO_IN_BUS:-}" ]; then
  NERQ_DEMO_IN_BUS=1 exec dbus-run-session -- "$0" "$build" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  # No desktop, so no sound device to ask: the sound goes to a file nobody plays.
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-disk}" SDL_DISKAUDIOFILE="${SDL_DISKAUDIOFILE:-/dev/null}"
fi

"$vokara" "$dict" /cchs204 2>/dev/null &
vpid=$!
trap 'kill $vpid 2>/dev/null || true' EXIT
for _ in $(seq 100); do "$quorel" request Vokara CONVSPEAK ITEMSPEAK >/dev/null 2>&1 && break; sleep 0.1; done

# The viewer writes the stress as the control word "\acu " before the stressed vowel.
phrase=':n11_здр\acu авствуйте_:P3_:n12_что_\acu это_так\acu ое_:P3_:n13_:s<2_спас\acu ибо'
batch="[H 42]"
[ -n "$wav" ] && batch+=$'\n'"[F $wav]"
batch+=$'\n'"$phrase"
echo "Stapel an Vokara/CONVSPEAK:"
sed 's/^/  /' <<<"$batch"
messages="$(mktemp)"
"$quorel" listen --window 42 --count 5 --timeout 30 >"$messages" 2>/dev/null &
lpid=$!
sleep 0.3
"$quorel" exec Vokara CONVSPEAK <<<"$batch"
wait "$lpid" || true
echo "Nachrichten an das Fenster 42 (1: eingereiht, Marken 11 bis 13, 2: fertig gesprochen):"
sed 's/^/  /' "$messages"
rm -f "$messages"
"$quorel" post --program Vokara NerqCloseApplication 0 0
wait "$vpid" || true
trap - EXIT
[ -n "$wav" ] && echo "WAV-Datei: $wav"
exit 0
