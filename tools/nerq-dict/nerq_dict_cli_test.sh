#!/usr/bin/env bash
# nerq-dict end to end in a folder of its own: build from a list of tiny WAV files, list the
# entries back, check them, then break the sound file and the index file.
set -uo pipefail
dict=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fails=0
expect() {  # expect NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected [$2], got [$3]"; fails=$((fails + 1)); fi
}

# A mono 16-bit 8000 Hz WAV file holding the 8 sample bytes given in octal escapes.
wav() {
  printf 'RIFF\054\000\000\000WAVEfmt \020\000\000\000\001\000\001\000\100\037\000\000\200\076\000\000\002\000\020\000data\010\000\000\000'"$2" >"$work/in/$1"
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
expect "Latin entry first" "$(printf 'Haus\t0\t0\t00\t8\t16\t8000\t0\t1')" "$(printf '%s\n' "$listing" | head -1)"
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

"$dict" >/dev/null 2>&1
expect "no command" 2 $?
"$dict" build --out "$work/out" "$work/in/list.txt" >/dev/null 2>&1
expect "build without name" 2 $?
"$dict" list >/dev/null 2>&1
expect "list without file" 2 $?
"$dict" play x >/dev/null 2>&1
expect "unknown command" 2 $?

exit $((fails > 0))
