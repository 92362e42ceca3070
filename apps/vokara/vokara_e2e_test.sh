#!/usr/bin/env bash
# vokara end to end, as the viewer uses it, on a private session bus (run under
# dbus-run-session): the engine starts on the sample dictionary, a batch registers host id 42
# and speaks a speech string with tags, the viewer's window gets code 1, the tags and code 2
# in order, SDL's disk driver receives exactly the recordings' bytes, a poke and request
# answer whether a key is there, and the close message ends the program.
set -euo pipefail
vokara="$1"
quorel="$2"
dict_tool="$3"
wb="$4"
source "$(dirname "$0")/vokara_test_rig.sh"

"$quorel" listen --window 42 --count 4 --timeout 20 >"$tmp/listen.log" 2>&1 &
lpid=$!
for _ in $(seq 50); do grep -q "Fensterkennung 42" "$tmp/listen.log" 2>/dev/null && break; sleep 0.1; done

printf '[H 42]\n:n5_да_:n6_нет\n' | "$quorel" exec Vokara CONVSPEAK || fail "exec"
wait "$lpid" || fail "notifications: $(cat "$tmp/listen.log")"
expected=$'WM_COMMAND 3000 1\nWM_COMMAND 3000 5\nWM_COMMAND 3000 6\nWM_COMMAND 3000 2'
[ "$(grep WM_ "$tmp/listen.log")" = "$expected" ] || fail "notification order: $(cat "$tmp/listen.log")"

# A poke asks whether a key is there; a request gives the answer.
"$quorel" poke Vokara CONVSPEAK ITEMSPEAK $'[D204 '"$sample"$']\r\n[Q ДА]' || fail "poke"
[ "$("$quorel" request Vokara CONVSPEAK ITEMSPEAK)" = "1" ] || fail "found key not reported"
"$quorel" poke Vokara CONVSPEAK ITEMSPEAK '[Q стол]' || fail "poke"
[ -z "$("$quorel" request Vokara CONVSPEAK ITEMSPEAK)" ] || fail "missing key reported as found"

# The close message ends the program, which stores its window settings.
"$quorel" post --program Vokara NerqCloseApplication 0 0 || fail "close message"
for _ in $(seq 50); do kill -0 "$vpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$vpid" 2>/dev/null && fail "still running after the close message"
wait "$vpid" || fail "exit code $?"
vpid=""
grep -qi '"Width"' "$tmp/registry/user.reg" || fail "window settings not stored"

# The device got да, нет and the final 100 ms of silence; read once the program has ended
# and the driver has written everything. SDL plays silence whenever its queue runs dry, which
# its disk driver, writing as fast as it can, makes happen anywhere between buffers: so the
# sound is compared without zero bytes, and the file must hold at least all of it.
range() { "$dict_tool" list "$sample" | awk -F'\t' -v k="$1" '$1 == k && $3 == 0 { print $5, $6; exit }'; }
bytes() { dd if="$wb/RUSSWB00.rso" iflag=skip_bytes,count_bytes skip="$1" count=$(($2 - $1)) status=none; }
{ bytes $(range да); bytes $(range нет); head -c 4410 /dev/zero; } >"$tmp/expected.raw"
start=$(od -An -v -tu1 -w1 "$tmp/disk.raw" | awk '$1 != 0 { print NR - 1; exit }') || true  # awk stops od early
[ -n "$start" ] && [ $((start % 2)) -eq 0 ] || fail "the device got no sound"
[ $(stat -c %s "$tmp/disk.raw") -ge $((start + $(stat -c %s "$tmp/expected.raw"))) ] ||
  fail "the device got less than the recordings"
cmp -s <(tr -d '\000' <"$tmp/disk.raw") <(tr -d '\000' <"$tmp/expected.raw") ||
  fail "the device got other bytes"

echo "vokara: all checks passed"
