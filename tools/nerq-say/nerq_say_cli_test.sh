#!/usr/bin/env bash
# nerq-say end to end on the sample talking dictionary: the bytes of a WAV file built headless,
# the protocol, playing through SDL's disk driver, and the German messages.
set -euo pipefail
say="$1"
dict_tool="$2"
sample="$3/RUSSWB??.AIX"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Where the sound of an entry lies in the sound file: "START STOP" from the entry list.
range() { "$dict_tool" list "$sample" | awk -F'\t' -v k="$1" -v s="$2" '$1 == k && $3 == s { print $5, $6; exit }'; }
read -r da_start da_stop < <(range "да" 0)
read -r net_start net_stop < <(range "нет" 0)
[ -n "$da_start" ] && [ -n "$net_start" ] || fail "sample entries missing"

# Headless: the WAV file holds the two recordings and the final 100 ms of silence, in order.
"$say" --dict "$sample" --no-play --wav "$tmp/out.wav" 'да_нет' || fail "speaking into a file"
rso="$3/RUSSWB00.rso"
bytes() { dd if="$rso" iflag=skip_bytes,count_bytes skip="$1" count=$(($2 - $1)) status=none; }
{ bytes "$da_start" "$da_stop"; bytes "$net_start" "$net_stop"; head -c 4410 /dev/zero; } >"$tmp/expected.raw"
tail -c +45 "$tmp/out.wav" | cmp -s - "$tmp/expected.raw" || fail "WAV data differs from the recordings"
[ "$(head -c 4 "$tmp/out.wav")" = RIFF ] || fail "no RIFF header"

# The protocol: found words, a missing word, pauses, two speakers in a cycle.
out=$("$say" --dict "$sample" --no-play --wav "$tmp/p.wav" --protocol 'да_:P3_стол_:s<2_спаси́бо')
expected=$'да\n:P3\nстол ???\nспаси́бо\nспаси́бо\n<end>'
[ "$out" = "$expected" ] || fail "protocol: $out"

# Playing through SDL's disk driver.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/disk.raw" SDL_DISKAUDIODELAY=1 \
  "$say" --dict "$sample" 'здра́вствуйте' || fail "playing"
[ -s "$tmp/disk.raw" ] || fail "nothing played"

# A folder without a dictionary: the message and exit code 1.
if out=$("$say" --dict "$tmp/NOSUCH??.AIX" --no-play --wav "$tmp/x.wav" 'да' 2>&1); then fail "spoke without dictionary"; fi
grep -q "ist kein sprechendes Wörterbuch der Version 2" <<<"$out" || fail "message: $out"

# A wrong command line.
set +e
"$say" >/dev/null 2>&1; code=$?
set -e
[ "$code" -eq 2 ] || fail "usage exit code $code"
echo "nerq-say: all checks passed"
