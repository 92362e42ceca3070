#!/bin/sh
# Fails when a source file includes a header of a folder that its folder may not use.
# Usage: check_include_layers.sh SOURCE_ROOT LAYER_TABLE
# Every `#include "folder/name.h"` of the tree's C and C++ files (the build folders ./build*
# left out) is an arrow from the file's folder to the header's; the table says which may be.
set -eu
root=${1:?source root}
table=${2:?layer table}
[ -r "$table" ] || { echo "check_include_layers: cannot read the table \"$table\"" >&2; exit 2; }
cd "$root"

find . \( -name '.git' -o -path './build*' \) -prune -o -type f \
    \( -name '*.c' -o -name '*.cpp' -o -name '*.h' -o -name '*.in' \) -print |
  sed 's#^\./##' | sort |
  xargs awk -v table="$table" '
    function key(folder) {
        if (folder in listed) return folder
        pattern = folder; sub(/\/[^\/]*$/, "/*", pattern)
        return (pattern in listed) ? pattern : ""
    }
    BEGIN {
        while ((getline line < table) > 0) {
            sub(/#.*/, "", line)
            n = split(line, word, /[ \t]+/)
            first = (word[1] == "") ? 2 : 1
            if (n < first) continue
            listed[word[first]] = 1
            for (i = first + 1; i <= n; i++) if (word[i] != "") uses[word[first] SUBSEP word[i]] = 1
        }
        # What a folder uses, it passes on: close the table under "uses".
        do {
            grown = 0
            for (ab in uses) {
                split(ab, pair, SUBSEP)
                for (bc in uses) {
                    split(bc, next_pair, SUBSEP)
                    if (next_pair[1] == pair[2] && !((pair[1] SUBSEP next_pair[2]) in uses)) {
                        uses[pair[1] SUBSEP next_pair[2]] = 1; grown = 1
                    }
                }
            }
        } while (grown)
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        header = $0
        sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
        if (header !~ /\//) next
        from = FILENAME; sub(/\/[^\/]*$/, "", from)
        to = header; sub(/\/[^\/]*$/, "", to)
        if (from == to) next
        from_key = key(from)
        if (from_key == "") {
            if (!(from in reported)) print "check_include_layers: " from " has no line in " table
            reported[from] = 1; bad = 1; next
        }
        if (!((from_key SUBSEP to) in uses)) {
            print FILENAME ":" FNR ": includes \"" header "\", but " from " may not use " to
            bad = 1
        }
    }
    END { exit bad }' || exit 1
