#!/usr/bin/env bash
# Words per second of RussIpa against espeak-ng's Russian IPA on the same 2,000 stressed words
# (one word per line, each ending in "."). Usage: bench/transcription_vs_espeak.sh [BUILD_DIR]
# BUILD_DIR should be a Release build (cmake -DCMAKE_BUILD_TYPE=Release).
set -euo pipefail
build=${1:-build}
command -v espeak-ng >/dev/null || { echo "espeak-ng fehlt: apt-get install espeak-ng" >&2; exit 2; }
words=$(mktemp)
trap 'rm -f "$words"' EXIT
"$build/bench/russ_ipa_bench" --write-words "$words"
count=$(wc -l < "$words")

ours=$("$build/bench/russ_ipa_bench" --benchmark_filter=BM_RussIpaWords --benchmark_repetitions=3 \
         --benchmark_report_aggregates_only=true --benchmark_format=json |
       /usr/bin/python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"]; print(next(x["items_per_second"] for x in b if x["aggregate_name"]=="median"))')

start=$(date +%s.%N)
espeak-ng -v ru -q --ipa -f "$words" > /dev/null
end=$(date +%s.%N)
theirs=$(/usr/bin/python3 -c "print($count / ($end - $start))")

/usr/bin/python3 - "$ours" "$theirs" <<'PY'
import sys
ours, theirs = float(sys.argv[1]), float(sys.argv[2])
print(f"RussIpa:   {ours:12.0f} Wörter/s")
print(f"espeak-ng: {theirs:12.0f} Wörter/s")
print(f"Verhältnis: {ours / theirs:.1f}")
PY
