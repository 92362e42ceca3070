#!/usr/bin/env bash
# vokara under hostile calls, on a private session bus (run under dbus-run-session): a message
# box raised by a call never holds up its answer, a FIFO named by any command that arrives over
# the bus never blocks the engine, an oversized batch is cut short, and 10,000 executes sent
# without waiting are all answered, with the notifications in the order of the batches. After
# each, the engine still answers a request. The timeouts only catch a hang; how fast the
# engine answers is measured by bench/dde/run_vokara_flood_bench.sh.
set -euo pipefail
vokara="$1"
quorel="$2"
flood="$3"
wb="$4"
source "$(dirname "$0")/vokara_test_rig.sh"

still_serving() {
  kill -0 "$vpid" 2>/dev/null || fail "the engine ended after $1"
  "$quorel" --timeout 5 request Vokara CONVSPEAK ITEMSPEAK >/dev/null || fail "no answer to a request after $1"
}
execute() {  # TEXT WHAT
  "$quorel" --timeout 5 exec Vokara CONVSPEAK "$1" || fail "the execute with $2 was not answered"
  still_serving "$2"
}

# A sound file that cannot be played raises a box; the call is answered all the same.
execute ':w"'"$tmp"'/fehlt.wav"_да' "a box"
execute ':w"'"$tmp"'/fehlt2.wav"_да' "a second box"

# FIFOs where files are expected, on every path that arrives over the bus.
mkdir "$tmp/fifo"
for name in x.wav x.mp3 FIFO00.AIX FIFO01.AIX FIFO00.rso FIFO.ini out.wav; do mkfifo "$tmp/fifo/$name"; done
execute "[P $tmp/fifo/x.wav]" "[P FIFO]"
execute "[P $tmp/fifo/x.mp3]" "[P FIFO.mp3]"
execute ':w"'"$tmp"'/fifo/x.wav"_да' ":w FIFO"
execute "[F $tmp/fifo/out.wav]"$'\n''да' "[F FIFO]"
execute "[D204 $tmp/fifo/FIFO??.AIX]" "[D FIFO]"
"$quorel" --timeout 5 poke Vokara CONVSPEAK ITEMSPEAK "[D204 $tmp/fifo/FIFO??.AIX]"$'\r\n''[Q да]' ||
  fail "the poke with [D FIFO] was not answered"
still_serving "a poke with [D FIFO]"
execute "[D204 $sample]" "the sample dictionary again"

# 300,000 lines in one batch: cut short, and the engine is soon free for the next call.
awk 'BEGIN { for (i = 0; i < 300000; i++) print "-" }' | "$quorel" --timeout 30 exec Vokara CONVSPEAK || fail "the big batch was not answered"
still_serving "a batch of 300,000 lines"
# 1000 lines of 333 words each: only the first 10,000 bytes of speech are spoken.
awk 'BEGIN { for (i = 0; i < 1000; i++) { for (j = 0; j < 333; j++) printf "да_"; print "" } }' |
  "$quorel" --timeout 30 exec Vokara CONVSPEAK || fail "the batch of 333,000 words was not answered"
still_serving "a batch of 333,000 words"

# The flood.
"$flood" 10000 4242 || fail "the flood"
still_serving "the flood"

"$quorel" post --program Vokara NerqCloseApplication 0 0 || fail "close message"
for _ in $(seq 100); do kill -0 "$vpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$vpid" 2>/dev/null && fail "still running after the close message"
wait "$vpid" || fail "exit code $?"
vpid=""
echo "vokara: all hostile calls answered"
