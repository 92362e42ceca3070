#!/usr/bin/env bash
# nerq-animate as a user calls it: the sample's frames, and what it says to bad calls and files.
set -uo pipefail
animate=$1 course=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

out=$("$animate" "$course/SAG/Sagittal.ani" da --png-dir "$work/da" --size 200x150 2>&1); code=$?
[ $code -eq 0 ] || fail "sample: exit $code [$out]"
grep -q "spricht да" <<<"$out" || fail "sample: the spoken word is not shown [$out]"
frames=$(ls "$work/da" | wc -l)
[ "$frames" -gt 10 ] || fail "sample: only $frames frames"
# The PNG signature, then the header's width and height (big-endian, bytes 16 to 23).
[ "$(od -An -tx1 -N8 "$work/da/frame-0000.png" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "sample: not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$work/da/frame-0000.png" | tr -s ' ')" = " 0 0 0 200 0 0 0 150" ] || fail "sample: not 200x150"

out=$("$animate" "$course/SAG/Sagittal.ani" Vokale --png-dir "$work/loop" --frames 30 2>&1); code=$?
[ $code -eq 0 ] && [ "$(ls "$work/loop" | wc -l)" -eq 30 ] || fail "a looping script stops at --frames: exit $code [$out]"

printf '[_File_]\r\nSVD=fehlt.svd\r\n' >"$work/ohne.ani"
# call | exit code | text expected on standard error
while IFS='|' read -r call expected_exit expected_text; do
  err=$(eval "\"$animate\" $call" 2>&1 >/dev/null); code=$?
  [ $code -eq "$expected_exit" ] || fail "$call: exit $code, expected $expected_exit [$err]"
  grep -qF -- "$expected_text" <<<"$err" || fail "$call: [$err] lacks [$expected_text]"
done <<CALLS
"$course/SAG/Sagittal.ani" da|2|--png-dir fehlt
"$course/SAG/Sagittal.ani" da --png-dir "$work/x" --size 0x100|2|--size erwartet BxH
"$course/SAG/Sagittal.ani" da --png-dir "$work/x" --size 100000x100|2|--size erwartet BxH
"$course/SAG/Sagittal.ani" da --png-dir "$work/x" --frames -1|2|--frames erwartet eine Zahl
"$work/fehlt.ani" da --png-dir "$work/x"|1|kann Beschreibungsdatei „$work/fehlt.ani“ nicht öffnen: Datei oder Verzeichnis nicht gefunden
"$work" da --png-dir "$work/x"|1|kann Beschreibungsdatei „$work“ nicht öffnen
"$work/ohne.ani" da --png-dir "$work/x"|1|kann Parameterdatei „$work/fehlt.svd“ nicht öffnen
CALLS

printf '[_File_]\r\nSVD=s.svd\r\n[s]\r\n5 a 10\r\n' >"$work/bad.ani"
printf '[neutral]\r\nSAS=d.sas\r\n' >"$work/s.svd"
printf 'L $0,1, 1,1, 2,2, 0\r\nX\r\n' >"$work/d.sas"
err=$("$animate" "$work/bad.ani" s --png-dir "$work/y" 2>&1 >/dev/null); code=$?
[ $code -eq 1 ] && grep -q "unerwartete Daten" <<<"$err" || fail "bad drawing: exit $code [$err]"
printf 'L $0,1, 1,1, 2,2, 0\r\n' >"$work/d.sas"
err=$("$animate" "$work/bad.ani" s --png-dir "$work/y" 2>&1 >/dev/null); code=$?
[ $code -eq 1 ] && grep -q "Zeile 1: Tabulator fehlt" <<<"$err" || fail "script without tabs: exit $code [$err]"

[ $fails -eq 0 ] && echo "ok   nerq-animate"
[ $fails -eq 0 ]
