#!/usr/bin/env bash
# The page window on the bus, with quorel-host as the exercise player's side: a ShowPg names the
# page (in upper case, as the player names it), the page asks for the window's handle and the
# window sends it to the player's conversation; QuorelCmd 3 shows the page again, a second start
# hands its page to the running window, a FIFO named as page does not block it, QuorelCmd 1
# closes it. Run inside dbus-run-session.
#   quorel_view_bus_test.sh QUOREL-VIEW QUOREL-HOST NERQ-REG PAGES-FOLDER
set -euo pipefail
view="$1" host="$2" reg="$3" pages="$4"
source "$(dirname "$0")/../../tools/common/test_script_rig.sh"
export NERQ_REGISTRY_DIR="$work/registry" XDG_STATE_HOME="$work/state" QT_QPA_PLATFORM=offscreen

# Waits until the conversation SERVICE TOPIC is served (a request is answered or refused).
served() {
  for _ in $(seq 100); do
    "$host" request --timeout 1 "$1" "$2" nichts >/dev/null 2>&1 && return 0
    [ $? -ne 3 ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the player's side has printed N lines matching PATTERN.
received() {
  for _ in $(seq 100); do
    [ "$(grep -c -- "$2" "$work/player.log" || true)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

"$host" serve --service testara --topic Key04D2DDE >"$work/player.log" 2>&1 &
pids+=($!)
served testara Key04D2DDE || { fail "der Stellvertreter des Übungsprogramms startet nicht"; exit 1; }

"$view" >"$work/view.log" 2>&1 &
view_pid=$!
pids+=("$view_pid")
served Quorel_ Quorel_ || { fail "das Fenster bedient Quorel_/Quorel_ nicht: $(cat "$work/view.log")"; exit 1; }

# 1. The player's ShowPg: the page asks for the handle, the window sends it.
cp "$pages/eingabe.rrt" "$work/\$GRK04D2.rrt"
named="$(tr '[:lower:]' '[:upper:]' <<<"$work/\$GRK04D2.RRT")"
"$host" exec Quorel_ Quorel_ "ShowPg(\"$named\",1,81,,,VOSK_TAL)" || fail "ShowPg wurde nicht angenommen"
received 1 'execute \[Hnd_[0-9]*\]' || fail "das Fenster schickt seine Kennung nicht: $(cat "$work/player.log")"
id="$(sed -n 's/^execute \[Hnd_\([0-9]*\)\]$/\1/p' "$work/player.log" | head -n1)"
[ -n "$id" ] || { fail "keine Kennung"; exit 1; }

# 2. QuorelCmd 3: the page again from its file.
[ "$("$host" send --window "$id" QuorelCmd 3 0)" = 1 ] || fail "QuorelCmd 3 zeigt die Seite nicht wieder"
received 2 'execute \[Hnd_' || fail "die wieder gezeigte Seite fragt nicht nach der Kennung"
[ "$("$host" send --window "$id" QuorelCmd 6 10)" = 1 ] || fail "QuorelCmd 6 nicht angenommen"
[ "$("$host" send --window "$id" QuorelCmd 2 0)" = 1 ] || fail "QuorelCmd 2 nicht angenommen"

# 3. The viewer's place in the registry names this program.
[ "$("$reg" get 'R\Quorel_.exe')" = "$(readlink -f "$view")" ] || fail "die Registry nennt das Fenster nicht: $("$reg" get 'R\Quorel_.exe' 2>&1)"

# 4. A second start hands its page to the running window and ends.
cp "$pages/auswahl.rrt" "$work/auswahl.rrt"
timeout 10 "$view" "$work/auswahl.rrt" 1 W=80 P=VOSK_TAL >"$work/second.log" 2>&1 || fail "der zweite Start endet mit $?: $(cat "$work/second.log")"
grep -q 'läuft bereits' "$work/second.log" || fail "der zweite Start sagt nicht, was geschah: $(cat "$work/second.log")"
received 3 'execute \[Hnd_' || fail "die übergebene Seite wird nicht gezeigt"

# 5. A FIFO named as page is refused at once; the window keeps answering.
mkfifo "$work/fifo.rrt"
"$host" exec --timeout 3 Quorel_ Quorel_ "ShowPg(\"$work/fifo.rrt\")" || fail "ShowPg einer FIFO hängt oder scheitert"
[ "$("$host" send --timeout 3 --window "$id" QuorelCmd 3 0)" = 0 ] || fail "die FIFO gilt als Seite"

# 6. QuorelCmd 1: the window closes without telling the player again.
"$host" post --window "$id" QuorelCmd 1 0
for _ in $(seq 100); do kill -0 "$view_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$view_pid" 2>/dev/null; then fail "QuorelCmd 1 schließt das Fenster nicht"; else
  wait "$view_pid" || fail "das Fenster endet mit Status $?"
fi
! grep -q '\$End\$' "$work/player.log" || fail "das vom Übungsprogramm geschlossene Fenster schickt noch \$End\$"

[ "$failures" -eq 0 ] && echo "Fenster der Kursseiten auf dem Bus: alles in Ordnung"
exit "$failures"
