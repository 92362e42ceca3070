#!/usr/bin/env bash
# Starts the exercise player on a sample exercise; the player opens the course page window, in
# which the learner answers. Needs a desktop (the window is for a person).
#   uebung_demo.sh BUILD-DIR [EXERCISE.key]     (default Kurzantworten.key, see samples/course/KEY)
set -euo pipefail
build="$(realpath "$1")"
exercise="${2:-Kurzantworten.key}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
keys="$root/samples/course/KEY"
reg="$build/bin/nerq-reg"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Die Übung braucht einen Bildschirm: bitte auf dem Desktop starten." >&2
  exit 1
fi
[ -f "$keys/$exercise" ] || { echo "Keine Übung $exercise in $keys" >&2; exit 1; }
# Without its own session bus (a console login) the demo brings one.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -z "${NERQ_DEMO_IN_BUS:-}" ]; then
  NERQ_DEMO_IN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# The demo's registry: the course, the window the player starts, and the course's keyboard
# layouts (shown and changed with klavimo), of which the recommended one types Russian by sound.
"$reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$root/samples/course" >/dev/null
"$reg" set 'R\Quorel_.exe' "$build/bin/quorel-view" >/dev/null
"$reg" set 'E\_KyrKlavimo' "$root/samples/course/klavimo.klo" >/dev/null
mkdir -p "$build/uebung-pages"

cat <<'TEXT'
Übung im Fenster „Kursseiten“:
  Russisch tippen   Buchstaben nach dem Klang: a→а, b→б, w→в, z→ц, c→ч, x→ш, ß→щ, y→ы,
                    ä→э, ü→ю, q→я, v→ж, ^→ё, #→ь (alle Belegungen zeigt klavimo)
  Betonung          Taste ´ vor dem Vokal (oder / vor dem Vokal)
  Enter             Antwort abgeben      Bild↓ / Bild↑   Frage überspringen / zurück
  Esc               Übung unterbrechen   Umschalt+Esc    Übung beenden
TEXT
exec "$build/bin/testara" "$exercise" /V:"$keys" /T:"$build/uebung-pages"
