#!/bin/sh
# The library must export the nine functions of its interface and nothing else.
set -eu
expected="AdaptIpa FreeData RussAvanesov RussIpa RussPTModify SetDictionaryDir getRuNameParts getRuNameText getSectionNames"
actual=$(nm -D --defined-only "$1" | awk '$2 ~ /^[TtWwDdBbRrVviu]$/ {print $3}' | sed 's/@.*//' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$actual" != "$expected" ]; then
  echo "exported: $actual"
  echo "expected: $expected"
  exit 1
fi
echo "exports ok: $actual"
