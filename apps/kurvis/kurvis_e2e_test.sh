#!/usr/bin/env bash
# kurvis end to end on a private session bus (run under dbus-run-session), as the viewer drives
# it: a macro points the running window at two recordings of the sample dictionary (one path
# with a blank), rewriting one of them on disk shows the new curve within a second, macros with
# missing files or folders change nothing and break nothing, a second start hands its files to
# the running window, "[C]" and the end of the conversation close the window, which stores its
# settings.
#   kurvis_e2e_test.sh KURVIS QUOREL-HOST NERQ-SAY DICTIONARY-FOLDER
set -euo pipefail
kurvis="$1" quorel="$2" say="$3" dict="$4/RUSSWB??.AIX"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
points() { echo $((($(stat -c %s "$1") - 44) / 2)); }  # nerq-say writes 16-bit mono
curves() { "$quorel" request Kurvis Macro Kurven 2>/dev/null; }

mkdir -p "$work/mit blank"
"$say" --dict "$dict" --no-play --wav "$work/mit blank/referenz.wav" 'здра́вствуйте'
"$say" --dict "$dict" --no-play --wav "$work/eigene.wav" 'да'
"$say" --dict "$dict" --no-play --wav "$work/neu.wav" 'до_свида́ния'
ref="$work/mit blank/referenz.wav" own="$work/eigene.wav"

"$kurvis" "$work/fehlt-1.wav" "$work/fehlt-2.wav" >"$work/kurvis.log" 2>&1 &
pid=$!
pids+=("$pid")
for _ in $(seq 100); do curves >/dev/null && break; sleep 0.1; done
[ "$(curves)" = $'Referenzkurve -\neigene Aufnahme 2 44100' ] || fail "Anfangszustand: $(curves)"

"$quorel" exec Kurvis Macro "[SHOW1 \"$ref\" $own]" || fail "SHOW1 nicht angenommen"
expected="Referenzkurve $(points "$ref") 22050"$'\n'"eigene Aufnahme $(points "$own") 22050"
[ "$(curves)" = "$expected" ] || fail "nach SHOW1: $(curves), erwartet $expected"

# The own recording is rewritten as a recorder does it (a new file renamed over the old one).
cp "$work/neu.wav" "$work/neu.tmp"
start=$(date +%s%N)
mv "$work/neu.tmp" "$own"
wanted="eigene Aufnahme $(points "$work/neu.wav") 22050"
until curves | grep -qx "$wanted"; do
  [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 3000 ] || break
  sleep 0.05
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
curves | grep -qx "$wanted" || fail "die geänderte Aufnahme wird nicht gezeigt: $(curves)"
[ "$elapsed" -lt 1000 ] || fail "die geänderte Aufnahme erschien erst nach $elapsed ms"
echo "neue Kurve nach $elapsed ms"

# Paths that do not exist or are folders: the curves stay, the program answers on.
before="$(curves)"
for macro in "[SHOW1 $work/gibt-es-nicht.wav $work]" "[SHOW1 $work \"$work/mit blank\"]" "[SHOW1]" "[OVERLAY]" \
             "[OVERLAY 0]" "[irgendwas]" "$(head -c 3000 /dev/zero | tr '\0' 'x')"; do
  "$quorel" exec Kurvis Macro "$macro" || fail "Makro nicht angenommen: ${macro:0:40}"
done
[ "$(curves)" = "$before" ] || fail "falsche Pfade haben die Kurven verändert: $(curves)"
kill -0 "$pid" || fail "Kurvis lebt nicht mehr"

# A second start hands its files to the running window and ends.
"$kurvis" "$own" "$ref" >"$work/second.log" 2>&1 || fail "der zweite Start endete mit Status $?: $(cat "$work/second.log")"
expected="Referenzkurve $(points "$own") 22050"$'\n'"eigene Aufnahme $(points "$ref") 22050"
[ "$(curves)" = "$expected" ] || fail "der zweite Start hat die Dateien nicht übergeben: $(curves)"

# "[C]" alone does nothing; with the end of the conversation the window closes.
"$quorel" exec Kurvis Macro "[C]" || fail "[C] nicht angenommen"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  fail "Kurvis läuft nach [C] weiter"
else
  wait "$pid" || fail "Kurvis endete mit Status $?"
  grep -qi '"Width"' "$work/registry/user.reg" || fail "die Fenstereinstellungen fehlen"
fi

[ "$failures" -eq 0 ] || { cat "$work/kurvis.log" >&2; exit 1; }
echo "kurvis: alle Prüfungen bestanden"
