#!/bin/sh
# The layer check on a small tree, one case per line: the file, its include line, and whether
# the check passes. Usage: check_include_layers_test.sh CHECK_SCRIPT
set -u
check=${1:?check_include_layers.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/layers.txt" <<'TABLE'
# a comment line
low
mid      low
high     mid    # a comment after a line
tools/*  high
TABLE

failures=0
while IFS='|' read -r file line expected; do
    rm -rf "$work/tree" && mkdir -p "$work/tree/$(dirname "$file")"
    printf '%s\n' "$line" > "$work/tree/$file"
    if "$check" "$work/tree" "$work/layers.txt" > "$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$expected" ]; then
        echo "FAILED: $file with [$line]: expected $expected, got $got"; cat "$work/out"
        failures=$((failures + 1))
    fi
done <<'CASES'
mid/a.cpp|#include "low/x.h"|pass
high/a.cpp|#include "low/x.h"|pass
low/a.cpp|#include "mid/x.h"|fail
low/a.h|  #  include "high/x.h"  // spaced|fail
mid/a.cpp|#include "x.h"|pass
mid/a.cpp|#include "mid/x.h"|pass
mid/a.cpp|#include <high/x.h>|pass
tools/one/a.cpp|#include "low/x.h"|pass
tools/one/a.cpp|#include "tools/one/x.h"|pass
tools/one/a.cpp|#include "tools/two/x.h"|fail
high/a.cpp|#include "tools/one/x.h"|fail
odd/a.cpp|#include "low/x.h"|fail
build/a.cpp|#include "high/x.h"|pass
build-core/low/a.cpp|#include "high/x.h"|pass
low/build/a.cpp|#include "high/x.h"|fail
CASES
exit $((failures > 0))
