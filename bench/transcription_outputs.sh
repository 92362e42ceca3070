#!/usr/bin/env bash
# Writes what `lingtor` answers to the generated stressed lines (bench/transcription_lines.py)
# in every transcription form, one file per form, so that a change meant to keep the results
# can be checked byte for byte against the outputs recorded before it.
# Usage: bench/transcription_outputs.sh OUT_DIR [BUILD_DIR] [COUNT]
#        then: cmp -s or diff -r OLD_DIR NEW_DIR
set -euo pipefail
out=${1:?Ausgabeordner fehlt}
build=${2:-build}
count=${3:-100000}
here=$(cd "$(dirname "$0")" && pwd)
course="$here/../samples/course"
lingtor="$build/bin/lingtor"
[ -x "$lingtor" ] || { echo "$lingtor fehlt: cmake --build $build --target lingtor-cli" >&2; exit 2; }

mkdir -p "$out"
export NERQ_REGISTRY_DIR=$(mktemp -d)
trap 'rm -rf "$NERQ_REGISTRY_DIR"' EXIT
"$build/bin/nerq-reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$course"

/usr/bin/python3 "$here/transcription_lines.py" "$count" > "$out/lines.txt"
run() {  # run NAME ARGS...
  local name=$1; shift
  "$lingtor" "$@" < "$out/lines.txt" > "$out/$name.out" 2> "$out/$name.err"
}
run code code
run ipa ipa
run ipa-font-bytes ipa --font-bytes
run school school
run school-rich school --rich
wc -l "$out"/*.out
