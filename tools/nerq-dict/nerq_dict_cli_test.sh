#!/usr/bin/env bash
# nerq-dict end to end in a folder of its own: build from a list of tiny WAV files, list the
# entries back, check them, then break the sound file and the index file; rebuilds that fail
# at a file size limit, conversion of stereo and other rates, the list's forms.
set -uo pipefail
dict=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../common/expect.sh"

# A mono 16-bit 22050 Hz WAV file holding the 8 sample bytes given in octal escapes.
wav() {
  printf 'RIFF\054\000\000\000WAVEfmt \020\000\000\000\001\000\001\000\042\126\000\000\104\254\000\000\002\000\020\000data\010\000\000\000'"$2" >"$work/in/$1"
}

# Little-endian numbers as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
# pcm_wav FILE CHANNELS RATE BITS < sample bytes
pcm_wav() {
  local data; data=$(mktemp -p "$work"); cat >"$data"
  local size; size=$(stat -c %s "$data")
  local align=$(($2 * $4 / 8))
  { printf "RIFF$(le32 $((size + 36)))WAVEfmt $(le32 16)$(le16 1)$(le16 "$2")$(le32 "$3")$(le32 $(($3 * align)))$(le16 $align)$(le16 "$4")data$(le32 "$size")"
    cat "$data"; } >"$1"
  rm "$data"
}

# KEY SPEAKER: the bytes an entry of the dictionary in $work/out addresses, as hex.
sound_of() {
  local line; line=$("$dict" list "$work/out/TESTDE??.AIX" | awk -F'\t' -v k="$1" -v s="$2" '$1 == k && $3 == s')
  local code start stop
  code=$(cut -f4 <<<"$line"); start=$(cut -f5 <<<"$line"); stop=$(cut -f6 <<<"$line")
  tail -c +$((start + 1)) "$work/out/TESTDE$code.rso" | head -c $((stop - start)) | od -An -tx1 | tr -d ' \n'
}
mkdir -p "$work/in" "$work/out"
wav dom.wav '\001\002\003\004\005\006\007\010'
wav haus.wav '\011\012\013\014\015\016\017\020'
wav voda.wav '\021\022\023\024\025\026\027\030'
printf 'до\314\201м\t204\t1\tdom.wav\nHaus\t0\t0\thaus.wav\nв\\acu ода\t204\t2\tvoda.wav\n' >"$work/in/list.txt"

"$dict" build --name TESTDE --out "$work/out" "$work/in/list.txt" >/dev/null
expect "build exit" 0 $?
expect "sound file holds all samples" 24 "$(stat -c %s "$work/out/TESTDE00.rso")"
expect "Latin index file" yes "$([ -f "$work/out/TESTDE48.AIX" ] && echo yes)"

listing=$("$dict" list "$work/out/TESTDE??.AIX")
expect "list exit" 0 $?
expect "entries listed" 3 "$(printf '%s\n' "$listing" | wc -l)"
expect "Latin entry first" "$(printf 'Haus\t0\t0\t00\t8\t16\t22050\t0\t1')" "$(printf '%s\n' "$listing" | head -1)"
expect "stress as combining acute" 1 "$(printf '%s\n' "$listing" | grep -c "$(printf '^до\314\201м\t204\t1\t00\t0\t8\t')")"
expect "written stress listed as combining acute" 1 "$(printf '%s\n' "$listing" | grep -c "$(printf '^во\314\201да\t204\t2\t')")"
expect "list of one expanded file" 1 "$("$dict" list "$work/out/TESTDE48.AIX" | wc -l)"

"$dict" check "$work/out/TESTDE??.AIX" >/dev/null
expect "check exit" 0 $?

truncate -s 12 "$work/out/TESTDE00.rso"
"$dict" check "$work/out/TESTDE??.AIX" >"$work/check.txt"
expect "check of a short sound file" 1 $?
expect "check names the entries beyond it" 2 "$(grep -c 'hinter dem Dateiende' "$work/check.txt")"
rm "$work/out/TESTDE00.rso"
"$dict" check "$work/out/TESTDE48.AIX" >/dev/null
expect "check of a missing sound file" 1 $?

# One entry whose sound-file code would lead out of the folder.
printf '\030\000\000\000\000\000\004\000\000\000\100\037\000\000\000\001\000./\000\000\000\000\000\001\000x' >"$work/out/ESCAPE78.AIX"
expect "unsafe sound-file code" 1 "$("$dict" check "$work/out/ESCAPE78.AIX" | grep -c 'Sound-Datei-Code')"
"$dict" check "$work/out/ESCAPE78.AIX" >/dev/null
expect "unsafe sound-file code exit" 1 $?

head -c 20 "$work/out/TESTDE48.AIX" >"$work/out/BROKEN48.AIX"
expect "truncated index file" "nerq-dict: readPronDictEntryM 1" "$("$dict" list "$work/out/BROKEN48.AIX" 2>&1 >/dev/null)"
"$dict" list "$work/out/BROKEN48.AIX" >/dev/null 2>&1
expect "truncated index file exit" 1 $?

"$dict" list "$work/out/NOTHER??.AIX" >/dev/null 2>&1
expect "no index files" 1 $?
"$dict" build --name LONGNAME --out "$work/out" "$work/in/list.txt" >/dev/null 2>&1
expect "name of wrong length" 1 $?
printf 'x\t0\t0\tmissing.wav\n' >"$work/in/bad.txt"
"$dict" build --name TESTDE --out "$work/out" "$work/in/bad.txt" >/dev/null 2>&1
expect "missing sound file" 1 $?

# A build that fails, here at a file size limit at several sizes, leaves the old dictionary
# whole: every entry plays its own sound. First a list with big sound, then one with many
# entries, whose index file meets the limit after the sound file was written.
rm -f "$work/out/"*
"$dict" build --name TESTDE --out "$work/out" "$work/in/list.txt" >/dev/null
listing=$("$dict" list "$work/out/TESTDE??.AIX")
hex() { tail -c +45 "$work/in/$1" | od -An -tx1 | tr -d ' \n'; }
for n in 1 2 3; do head -c 60000 /dev/urandom | pcm_wav "$work/in/big$n.wav" 1 22050 16; done
printf 'b1\t0\t0\tbig1.wav\nb2\t0\t0\tbig2.wav\nb3\t0\t0\tbig3.wav\n' >"$work/in/big.txt"
for n in $(seq 1 300); do printf 'w%03d\t0\t0\tdom.wav\n' "$n"; done >"$work/in/many.txt"
for attempt in big.txt:1 big.txt:16 big.txt:100 many.txt:2 many.txt:4; do
  list=${attempt%%:*}; limit=${attempt##*:}
  (ulimit -f "$limit"; "$dict" build --name TESTDE --out "$work/out" "$work/in/$list" >/dev/null 2>"$work/err")
  expect "build of $list under a limit of $limit KiB fails" 1 $?
  expect "limit named" 1 "$(grep -c 'Größengrenze' "$work/err")"
  expect "old entries still listed ($attempt)" "$listing" "$("$dict" list "$work/out/TESTDE??.AIX")"
  expect "old word plays its own sound ($attempt)" "$(hex dom.wav)" "$(sound_of "$(printf 'до\314\201м')" 1)"
  expect "old Latin word plays its own sound ($attempt)" "$(hex haus.wav)" "$(sound_of Haus 0)"
  expect "no files left behind ($attempt)" "TESTDE00.rso TESTDE48.AIX TESTDEC2.AIX TESTDEC4.AIX" "$(ls -A "$work/out" | sort | tr '\n' ' ' | sed 's/ $//')"
done
"$dict" check "$work/out/TESTDE??.AIX" >/dev/null
expect "old dictionary checks fine" 0 $?

: >"$work/in/empty.txt"
printf '# nichts\n\n' >"$work/in/comments.txt"
for list in empty.txt comments.txt; do
  "$dict" build --name TESTDE --out "$work/out" "$work/in/$list" >/dev/null 2>"$work/err"
  expect "$list refused" 1 $?
  expect "$list refused saying why" 1 "$(grep -c 'keine Einträge' "$work/err")"
  expect "$list leaves the dictionary" "$listing" "$("$dict" list "$work/out/TESTDE??.AIX")"
done

"$dict" build --name TESTDE --out "$work/out" "$work/in/big.txt" >/dev/null
expect "rebuild exit" 0 $?
expect "rebuild has a new sound file and drops the old" "TESTDE01.rso TESTDE42.AIX" "$(ls -A "$work/out" | sort | tr '\n' ' ' | sed 's/ $//')"
expect "new word plays its own sound" "$(hex big2.wav)" "$(sound_of b2 0)"

# Temporaries of a killed build are removed by the next one once they are a minute old.
touch -d '-2 minutes' "$work/out/.TESTDE48.AIX.aB3dE9" "$work/out/TESTDE00.rso.~4711.0"
touch "$work/out/.TESTDE00.rso.Fresh1"
"$dict" build --name TESTDE --out "$work/out" "$work/in/list.txt" >/dev/null
expect "stale temporaries removed, a fresh one kept" ".TESTDE00.rso.Fresh1 TESTDE00.rso TESTDE48.AIX TESTDEC2.AIX TESTDEC4.AIX" \
  "$(ls -A "$work/out" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')"

# Stereo and 8 kHz recordings become mono at a dictionary rate.
printf '\000\020\000\060\000\040\000\040' | pcm_wav "$work/in/stereo.wav" 2 22050 16
head -c 1600 /dev/zero | pcm_wav "$work/in/telefon.wav" 1 8000 16
printf 'st\t0\t0\tstereo.wav\ntel\t0\t0\ttelefon.wav\n' >"$work/in/convert.txt"
"$dict" build --name CONVRT --out "$work/conv" "$work/in/convert.txt" >/dev/null
expect "converted build exit, --out created" 0 $?
conv=$("$dict" list "$work/conv/CONVRT??.AIX")
expect "stereo mixed down" "$(printf 'st\t0\t0\t00\t0\t4\t22050\t0\t1')" "$(grep '^st' <<<"$conv")"
expect "8 kHz resampled to 11025 Hz" "$(printf 'tel\t0\t0\t00\t4\t2210\t11025\t0\t1')" "$(grep '^tel' <<<"$conv")"
expect "stereo mixed down to the mean" "00200020" "$(od -An -tx1 "$work/conv/CONVRT00.rso" | tr -d ' \n' | head -c 8)"

# check finds entries of existing dictionaries the engine would play wrongly: a stereo PCM
# entry, an 8000 Hz one and an empty one.
entry() {  # KEYCHAR START STOP RATE FLAGS
  printf "\\030\\000$(le32 "$2")$(le32 "$3")$(le16 "$4")\\000\\000\\000$(le16 "$5")00\\000\\000\\000\\000\\000\\001\\000$1"
}
{ entry a 0 8 22050 9; entry b 0 8 8000 1; entry c 4 4 22050 1; entry d 0 8 22050 1; } >"$work/conv/OLDDIC41.AIX"
head -c 8 /dev/zero >"$work/conv/OLDDIC00.rso"
"$dict" check "$work/conv/OLDDIC??.AIX" >"$work/check.txt"
expect "check of unplayable entries exit" 1 $?
expect "check names stereo" 1 "$(grep -c '(a): PCM in Stereo' "$work/check.txt")"
expect "check names the rate" 1 "$(grep -c '(b): PCM mit 8000 Hz' "$work/check.txt")"
expect "check names empty sound" 1 "$(grep -c '(c): kein Sound' "$work/check.txt")"
expect "check counts" "4 Einträge geprüft, 3 fehlerhaft" "$(tail -1 "$work/check.txt")"

# The list: byte order mark, comments, duplicates.
printf '\357\273\277# Liste\nHaus\t0\t0\thaus.wav\n\n  # Ende\n' >"$work/in/bom.txt"
"$dict" build --name BOMBOM --out "$work/bom" "$work/in/bom.txt" >/dev/null
expect "byte order mark and comments" "Haus" "$("$dict" list "$work/bom/BOMBOM??.AIX" | cut -f1)"
printf 'Haus\t0\t0\thaus.wav\nDom\t0\t0\tdom.wav\nHaus\t0\t0\tdom.wav\n' >"$work/in/dup.txt"
"$dict" build --name DUPDUP --out "$work/dup" "$work/in/dup.txt" >/dev/null 2>"$work/err"
expect "duplicate key exit" 1 $?
expect "duplicate key lines" "nerq-dict: $work/in/dup.txt:3: derselbe Schlüssel mit demselben Zeichensatz und Sprecher wie $work/in/dup.txt:1" "$(cat "$work/err")"

# A folder of recordings: the file names are the keys.
mkdir -p "$work/rec"
cp "$work/in/dom.wav" "$work/rec/$(printf 'до\314\201м').wav"
cp "$work/in/haus.wav" "$work/rec/Haus.WAV"
echo notiz >"$work/rec/liesmich.txt"
"$dict" build --name RECORD --out "$work/recout" --from-folder "$work/rec" >/dev/null
expect "from folder exit" 0 $?
expect "from folder entries" "$(printf 'Haus\t0\t0\nдо\314\201м\t204\t0')" "$("$dict" list "$work/recout/RECORD??.AIX" | cut -f1-3)"
"$dict" build --name RECORD --out "$work/recout" --from-folder "$work/rec" "$work/in/list.txt" >/dev/null 2>&1
expect "from folder and a list" 2 $?

"$dict" build --name 'AB/CDE' --out "$work/out" "$work/in/list.txt" >/dev/null 2>"$work/err"
expect "name with a slash" 1 $?
expect "name rule stated" 1 "$(grep -c 'genau sechs Zeichen aus Buchstaben' "$work/err")"
expect "name rule in the help" 1 "$("$dict" --help | grep -c 'WBNAME: genau sechs Zeichen')"

"$dict" >/dev/null 2>&1
expect "no command" 2 $?
"$dict" build --out "$work/out" "$work/in/list.txt" >/dev/null 2>&1
expect "build without name" 2 $?
"$dict" list >/dev/null 2>&1
expect "list without file" 2 $?
"$dict" play x >/dev/null 2>&1
expect "unknown command" 2 $?

exit $((fails > 0))
