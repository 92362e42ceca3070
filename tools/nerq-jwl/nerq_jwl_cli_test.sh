#!/usr/bin/env bash
# nerq-jwl from the command line: a file it cannot read or write is named with the reason.
set -uo pipefail
tool=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../common/expect.sh"

out=$("$tool" "$source" "$work/missing/Jwl.jwl" 2>&1); code=$?
expect "missing folder" "1 nerq-jwl: $work/missing/Jwl.jwl nicht geschrieben: Datei oder Verzeichnis nicht gefunden" "$code $out"

mkdir -p "$work/folder/inside"
out=$("$tool" "$source" "$work/folder" 2>&1); code=$?
expect "target is a folder" "1 nerq-jwl: $work/folder nicht geschrieben: Ist ein Verzeichnis" "$code $out"
expect "no temporary left" "inside" "$(ls -A "$work/folder")"

# A write cut short by the file size limit stands for a full disk: the old file stays.
echo old > "$work/Jwl.jwl"
out=$(trap '' XFSZ; ulimit -f 4; "$tool" "$source" "$work/Jwl.jwl" 2>&1); code=$?
expect "write cut short" "1 nerq-jwl: $work/Jwl.jwl nicht geschrieben: Die Datei ist zu groß" "$code $out"
expect "old file kept" "old" "$(cat "$work/Jwl.jwl")"

out=$("$tool" "$work/none.txt" "$work/x.jwl" 2>&1); code=$?
expect "missing source" "1 nerq-jwl: $work/none.txt nicht lesbar: Datei oder Verzeichnis nicht gefunden" "$code $out"

if [ "$(id -u)" != 0 ]; then  # root writes into any folder
  mkdir "$work/locked" && chmod 555 "$work/locked"
  out=$("$tool" "$source" "$work/locked/Jwl.jwl" 2>&1); code=$?
  expect "no permission" "1 nerq-jwl: $work/locked/Jwl.jwl nicht geschrieben: Keine Berechtigung" "$code $out"
fi

exit $((fails > 0))
