#!/usr/bin/env bash
# nerq-say end to end on the sample talking dictionary: the bytes of a WAV file built headless,
# the protocol, playing through SDL's disk driver, and the German messages.
set -euo pipefail
say="$1"
dict_tool="$2"
course="$3"
nerq_reg="$4"
sample="$course/WB/RUSSWB??.AIX"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export NERQ_REGISTRY_DIR="$tmp/registry" TMPDIR="$tmp/temp"
mkdir -p "$TMPDIR"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Where the sound of an entry lies in the sound file: "START STOP" from the entry list.
range() { "$dict_tool" list "$sample" | awk -F'\t' -v k="$1" -v s="$2" '$1 == k && $3 == s { print $5, $6; exit }'; }
read -r da_start da_stop < <(range "да" 0)
read -r net_start net_stop < <(range "нет" 0)
[ -n "$da_start" ] && [ -n "$net_start" ] || fail "sample entries missing"

# Headless: the WAV file holds the two recordings and the final 100 ms of silence, in order.
"$say" --dict "$sample" --no-play --wav "$tmp/out.wav" 'да_нет' || fail "speaking into a file"
rso="$course/WB/RUSSWB00.rso"
bytes() { dd if="$rso" iflag=skip_bytes,count_bytes skip="$1" count=$(($2 - $1)) status=none; }
{ bytes "$da_start" "$da_stop"; bytes "$net_start" "$net_stop"; head -c 4410 /dev/zero; } >"$tmp/expected.raw"
tail -c +45 "$tmp/out.wav" | cmp -s - "$tmp/expected.raw" || fail "WAV data differs from the recordings"
[ "$(head -c 4 "$tmp/out.wav")" = RIFF ] || fail "no RIFF header"

# The protocol: found words, a missing word, pauses, two speakers in a cycle.
out=$("$say" --dict "$sample" --no-play --wav "$tmp/p.wav" --protocol 'да_:P3_стол_:s<2_спаси́бо' 2>/dev/null) &&
  fail "the missing word did not fail the run"
expected=$'да\n:P3\nстол ???\nспаси́бо\nспаси́бо\n<end>'
[ "$out" = "$expected" ] || fail "protocol: $out"

# Clock times, dates, greetings, spelling and numbers are read as keys the sample dictionary
# holds; the protocol shows them; a Russian word it lacks is spelled by its letter names.
out=$("$say" --dict "$sample" --charset 0 --no-play --wav "$tmp/r.wav" --protocol \
  ':U12:45_:U24.12.2026_:Iam 3. Mai_:Sab_:Z3,50 DM') || fail "reading: $out"
expected=$'<end>\ngelesen: 12_Uhr_5u-_40_4u-_20_-ster_12_-ter_2_1000_6u-_20_am_3i_-ten_Mai_a_b_3_Mark_50'
[ "$out" = "$expected" ] || fail "reading protocol: $out"
out=$("$say" --dict "$sample" --no-play --wav "$tmp/n.wav" --protocol ':NRжук' 2>/dev/null) || fail "letter names: $out"
[ "$out" = $'жэ-\nу-\nка\n<end>' ] || fail "letter names: $out"
if out=$("$say" --dict "$sample" --charset 0 --no-play --wav "$tmp/q.wav" ':SQ#' 2>&1); then fail "a missing key is no success"; fi
[ "$out" = "nerq-say: nicht im Wörterbuch: Nummernzeichen" ] || fail "missing key: $out"

# Playing through SDL's disk driver.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/disk.raw" SDL_DISKAUDIODELAY=1 \
  "$say" --dict "$sample" 'здра́вствуйте' || fail "playing"
[ -s "$tmp/disk.raw" ] || fail "nothing played"

# A missing word is named on standard error and fails the run, with or without the protocol.
if out=$("$say" --dict "$sample" --no-play --wav "$tmp/m.wav" 'да_стол' 2>&1); then fail "a missing word is no success"; fi
[ "$out" = "nerq-say: nicht im Wörterbuch: стол" ] || fail "missing word: $out"

# A sound file named in the string that cannot be played is reported and fails the run; a FIFO
# does not block it.
mkfifo "$tmp/pipe.wav"
echo "kein Klang" > "$tmp/text.wav"
for file in "$tmp/pipe.wav" "$tmp/text.wav"; do
  code=0; out=$(timeout 20 "$say" --dict "$sample" --no-play --wav "$tmp/w.wav" "да_:w\"$file\"" 2>&1) || code=$?
  [ $code -eq 1 ] || fail ":w $file: exit $code"
  grep -q "ist nicht auffindbar, beschädigt oder keine .WAV-Datei" <<<"$out" || fail ":w $file: $out"
done
rm "$tmp/pipe.wav"

# An output file that cannot be made is an error with its reason; the sound goes nowhere else.
if out=$("$say" --dict "$sample" --no-play --wav /no/such/dir/x.wav 'дом' 2>&1); then fail "wrote elsewhere"; fi
[ "$out" = "nerq-say: kann Ausgabedatei „/no/such/dir/x.wav“ nicht öffnen: Datei oder Verzeichnis nicht gefunden" ] \
  || fail "output file message: $out"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a file in the temporary folder: $(ls -A "$TMPDIR")"

# The dictionary: each problem says what is wrong.
while IFS='|' read -r dict message; do
  if out=$("$say" --dict "$dict" --no-play --wav "$tmp/x.wav" 'да' 2>&1); then fail "spoke from $dict"; fi
  [ "$out" = "nerq-say: $message" ] || fail "dictionary $dict: $out"
done <<CASES
$tmp/NOSUCH??.AIX|Im Ordner „$tmp“ liegen keine Indexdateien NOSUCH??.AIX
/no/such/RUSSWB??.AIX|Den Ordner „/no/such“ des Wörterbuchs gibt es nicht
$course/WB/kurz|„$course/WB/kurz“ nennt kein Wörterbuch: erwartet wird ORDNER/WBNAME??.AIX (WBNAME: 6 Zeichen)
CASES

# Without --dict the dictionary of the registered course, and the setting named when there is none.
if out=$("$say" --no-play --wav "$tmp/x.wav" 'да' 2>&1); then fail "spoke without a course"; fi
grep -qF "nerq-reg set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' /pfad/zum/kurs" <<<"$out" || fail "no remedy: $out"
"$nerq_reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$course"
"$say" --no-play --wav "$tmp/course.wav" 'да' || fail "the course's dictionary"
"$say" --dict "$sample" --no-play --wav "$tmp/dict.wav" 'да'
cmp -s "$tmp/course.wav" "$tmp/dict.wav" || fail "the course's dictionary is not the sample's"

# Standard input: each line is spoken as it comes, its protocol out before the next line is sent.
mkfifo "$tmp/in" "$tmp/out"
"$say" --no-play --wav "$tmp/lines.wav" --protocol <"$tmp/in" >"$tmp/out" &
exec 3>"$tmp/in" 4<"$tmp/out"
echo 'да' >&3
read -r -t 10 word <&4 || true; read -r -t 10 end <&4 || true
[ "${word:-} ${end:-}" = "да <end>" ] || fail "first line answered late: [${word:-} ${end:-}]"
echo 'нет' >&3
exec 3>&-
read -r -t 10 word <&4 || true
[ "${word:-}" = "нет" ] || fail "second line: [${word:-}]"
exec 4<&-
wait $! || fail "lines exit code"
printf 'да\n\xff\n' | "$say" --no-play --wav "$tmp/bad.wav" 2>"$tmp/err" && fail "invalid UTF-8 accepted"
[ "$(cat "$tmp/err")" = "nerq-say: Zeile 2: kein gültiges UTF-8, nicht bearbeitet" ] || fail "invalid UTF-8: $(cat "$tmp/err")"

# A wrong command line.
set +e
"$say" --dict "$sample" 'да' 'нет' >/dev/null 2>&1; code=$?
set -e
[ "$code" -eq 2 ] || fail "usage exit code $code"
echo "nerq-say: all checks passed"
