#!/usr/bin/env bash
# quorel-host end to end: several quorel-host processes talk over the private bus that
# dbus-run-session started for this test, one playing a program, others the viewer.
set -uo pipefail
qh=$1
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done; rm -rf "$work"; }
trap cleanup EXIT

source "$(dirname "$0")/../common/expect.sh"
# start NAME ARGS...: runs quorel-host in the background with an id file; waits until it owns its id.
start() {
  local name=$1; shift
  "$qh" "$@" --id-file "$work/$name.id" > "$work/$name.out" 2> "$work/$name.err" &
  pids+=($!)
  eval "${name}_pid=$!"
  for _ in $(seq 100); do [ -s "$work/$name.id" ] && return; sleep 0.05; done
  echo "FAIL $name did not start: $(cat "$work/$name.err")"; exit 1
}
# settle NAME LINES: waits until NAME printed at least LINES lines.
settle() { for _ in $(seq 100); do [ "$(wc -l < "$work/$1.out")" -ge "$2" ] && return; sleep 0.05; done; }

# --- conversations: a program's server, driven by the viewer's calls
start prog serve --service Vokara --topic CONVSPEAK
"$qh" exec Vokara CONVSPEAK 'фи\acu та_дом'
expect "exec exit" 0 $?
printf '[D 204 Spr]\r\nмир\n' | "$qh" exec Vokara CONVSPEAK
expect "exec of a stdin batch exit" 0 $?
"$qh" poke Vokara CONVSPEAK ITEMSPEAK 'Q ёлка'
expect "poke exit" 0 $?
expect "request gives the poked value" "Q ёлка" "$("$qh" request Vokara CONVSPEAK ITEMSPEAK)"
"$qh" request Vokara CONVSPEAK NOITEM 2>/dev/null
expect "request of an unknown item" 1 $?
# A poke or request ends its conversation when quorel-host exits, as a finished client does.
settle prog 11
expect "the program saw every call in order" "execute фи\\acu та_дом
disconnect
execute [D 204 Spr]
execute мир
disconnect
poke ITEMSPEAK Q ёлка
disconnect
request ITEMSPEAK
disconnect
request NOITEM
disconnect" "$(cat "$work/prog.out")"

# Texts reach the program as CP1251 bytes: the raw view of a second server shows them.
start raw serve --service Vokara --topic RAW --raw
"$qh" exec Vokara RAW 'ёж' && "$qh" exec --raw Vokara RAW $'\xb8\xe6'
settle raw 4
expect "UTF-8 on the terminal is CP1251 on the bus, --raw passes bytes" \
  "$(printf 'execute \xb8\xe6\ndisconnect\nexecute \xb8\xe6\ndisconnect\n' | od -An -tx1)" \
  "$(od -An -tx1 < "$work/raw.out")"

head -c 1048577 /dev/zero | tr '\0' 'a' > "$work/big"
"$qh" exec --raw Vokara CONVSPEAK < "$work/big" 2>/dev/null
expect "a batch above 1 MiB is refused" 1 $?
"$qh" exec Vokara CONVSPEAK 'noch da'
expect "the program goes on after a refused batch" 0 $?

"$qh" serve --service Vokara --topic CONVSPEAK 2> "$work/second.err"
expect "a second server for the name" 5 $?
grep -q 'bereits vergeben' "$work/second.err"
expect "it says so in German" 0 $?

"$qh" exec Kurvis Macro '[C]' 2> "$work/absent.err"
expect "exec to an absent program" 3 $?
grep -q 'nicht erreichbar' "$work/absent.err"
expect "it says so" 0 $?

kill -STOP "$prog_pid"
"$qh" exec --timeout 0.5 Vokara CONVSPEAK 'hängt'  2>/dev/null
expect "exec to a hung program times out" 2 $?
kill -CONT "$prog_pid"

# --- window messages
start listener listen --count 3
lid=$(cat "$work/listener.id")
"$qh" post --window "$lid" WM_COMMAND 3000 1
"$qh" post --window "$lid" QuorelCmd 6 6553700
"$qh" post --window "$lid" WM_CLOSE 0 -1
wait "$listener_pid"
expect "listen ends after --count messages" 0 $?
expect "listen prints each message in order" "WM_COMMAND 3000 1
QuorelCmd 6 6553700
WM_CLOSE 0 -1" "$(cat "$work/listener.out")"

"$qh" post --window 77 WM_COMMAND 3000 2
expect "a post to an id nobody owns is dropped silently" 0 $?
"$qh" send --window 77 WM_COMMAND 3000 2 2>/dev/null
expect "a send to an id nobody owns" 3 $?
"$qh" listen --window 4242 --timeout 0.3 > /dev/null 2>&1
expect "listen for a while" 0 $?
"$qh" listen --count 1 --timeout 0.3 > /dev/null 2>&1
expect "listen in vain for --count messages" 2 $?

start waiter wait --message QuorelCmd --wparam 6 --lparam 0 --timeout 5
wid=$(cat "$work/waiter.id")
"$qh" post --window "$wid" QuorelCmd 6 99
"$qh" post --window "$wid" QuorelCmd 6 0
wait "$waiter_pid"
expect "wait finds the matching message" 0 $?
expect "and prints it" "QuorelCmd 6 0" "$(cat "$work/waiter.out")"
"$qh" wait --message QuorelCmd --timeout 0.3 2>/dev/null
expect "wait in vain" 2 $?

# --- the viewer and an exercise player
start player serve --service Testara --topic Key0A1FDDE
mkdir -p "$work/Temp"
printf '\xa7\r\n{\\pageevent DDESendHandle("Testara","Key0A1FDDE"); StatusText("")}\r\n' > "$work/Temp/\$GRK0A1F.rrt"
start viewer serve --exit-on-close
vid=$(cat "$work/viewer.id")
upper=$(echo "$work/TEMP/\$GRK0A1F.RRT" | tr '[:lower:]' '[:upper:]')
"$qh" exec Quorel_ Quorel_ "ShowPg(\"$upper\",1,81,,,VOSK_TAL)"
expect "ShowPg is taken" 0 $?
settle player 1
expect "a page asking for the viewer's handle gets it" "execute [Hnd_$vid]" "$(head -n 1 "$work/player.out")"
expect "QuorelCmd 3 shows the page again" 1 "$("$qh" send --window "$vid" QuorelCmd 3 0)"
"$qh" post --window "$vid" QuorelCmd 1 0
wait "$viewer_pid"
expect "QuorelCmd 1 ends the viewer" 0 $?
expect "the viewer found the page without case" 2 "$(grep -c "^page $work/Temp/\\\$GRK0A1F.rrt\$" "$work/viewer.out")"

# --- usage and bus
"$qh" exec Vokara 2>/dev/null
expect "too few arguments" 4 $?
"$qh" post --window 0 WM_CLOSE 0 0 2>/dev/null
expect "a zero id" 4 $?
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus "$qh" exec Vokara CONVSPEAK x 2>/dev/null
expect "no session bus" 5 $?

[ "$fails" -eq 0 ]
