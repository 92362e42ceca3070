#!/usr/bin/env bash
# One layout tool per session, on a bus of its own: a second start with "T" switches the running
# tool to the transliteration layout and ends; the macro "[Close]" of the topic _kbdLayout
# closes the tool when its conversation ends. Also the layout file through a registry setting.
set -uo pipefail
klavimo=$1 quorel_host=$2
nerq_reg=$(dirname "$quorel_host")/nerq-reg
export QT_QPA_PLATFORM=offscreen
export NERQ_REGISTRY_DIR=$(mktemp -d)
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$NERQ_REGISTRY_DIR" "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }

"$klavimo" --belegungen-schreiben "$work/eigene.klo" || fail "writing the bundled layouts"
[ "$(stat -c %s "$work/eigene.klo")" = 1280 ] || fail "the layout file is not 1280 bytes"
"$nerq_reg" set 'E\_KyrKlavimo' "$work/eigene.klo" >/dev/null || fail "setting the layout file"

"$klavimo" O 2>"$work/first.err" &
first=$!
for _ in $(seq 100); do
  "$quorel_host" send --program Klavimo KlavimoPrevInst 2 -1 >/dev/null 2>&1 && break
  sleep 0.1
done
[ "$("$nerq_reg" get 'E\_KyrKeySel')" = 2 ] || fail "the start parameter O did not select layout 2"

timeout 10 "$klavimo" T || fail "the second start did not end cleanly"
kill -0 "$first" 2>/dev/null || fail "the first instance ended"
[ "$("$nerq_reg" get 'E\_KyrKeySel')" = 3 ] || fail "the second start did not switch the first to layout 3"

"$quorel_host" exec Klavimo _kbdLayout "[Close]" || fail "the close macro was refused"
for _ in $(seq 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$first" 2>/dev/null; then fail "the close macro did not close the tool"; fi
wait "$first"; code=$?
first=
[ $code -eq 0 ] || fail "the tool ended with $code: $(cat "$work/first.err")"
grep -q "not found" "$work/first.err" && fail "the layout file named in the registry was not found"
echo ok
