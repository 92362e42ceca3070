#!/usr/bin/env bash
# tonprob as its caller sees it: on this machine (libmpg123 installed) it shows the decoder,
# plays both test sounds and ends with 0 after about three seconds; made to run without a
# decoder it shows what to install and ends with 4.
#   tonprob_test.sh TONPROB
set -uo pipefail
tonprob="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export NERQ_REGISTRY_DIR="$work" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk
failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

start=$(date +%s%N)
SDL_DISKAUDIOFILE="$work/ok.raw" timeout 20 "$tonprob" >"$work/ok.log" 2>&1
code=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ $code -eq 0 ] || fail "mit libmpg123: Status $code statt 0 ($(cat "$work/ok.log"))"
[ $elapsed -ge 2900 ] && [ $elapsed -lt 10000 ] || fail "das Fenster schloss nach $elapsed ms"
# Both chimes reached the device: about 2.3 s of 16-bit sound that is not silence.
sound=$(tr -d '\000' <"$work/ok.raw" | wc -c)
[ "$sound" -gt 150000 ] || fail "das Gerät bekam nur $sound Bytes Klang"

NERQ_TONPROB_NO_DECODER=1 SDL_DISKAUDIOFILE="$work/kein.raw" timeout 20 "$tonprob" >"$work/kein.log" 2>&1
code=$?
[ $code -eq 4 ] || fail "ohne Dekoder: Status $code statt 4 ($(cat "$work/kein.log"))"

[ $failures -eq 0 ] && echo "tonprob: beide Ausgänge stimmen"
[ $failures -eq 0 ]
