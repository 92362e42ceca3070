#!/usr/bin/env bash
# Fails when a committed dictionary file differs from what its source makes: the source was
# edited and the file not made again (samples/course/README.md says how).
set -euo pipefail
tool=$1 source=$2 committed=$3
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$tool" "$source" "$made"
if ! cmp -s "$made" "$committed"; then
  echo "FAIL $committed is not what $source makes; run: nerq-jwl $source $committed"
  exit 1
fi
