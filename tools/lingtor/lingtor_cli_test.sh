#!/usr/bin/env bash
# lingtor end to end: UTF-8 in and out, the course found through the registry.
set -euo pipefail
lingtor=$1 nerq_reg=$2 course=$3
export NERQ_REGISTRY_DIR=$(mktemp -d)
trap 'rm -rf "$NERQ_REGISTRY_DIR"' EXIT
"$nerq_reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$course"

fails=0
expect() {  # expect NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected [$2], got [$3]"; fails=$((fails + 1)); fi
}

expect "unknown option" "unbekannte Option Xbei PTV" "$("$lingtor" ptmodify --options X code)"
expect "school wrapper" '{\f15\cchs204 }' "$("$lingtor" ptmodify --options AQ code)"
expect "clean code" "ma'ma" "$(printf 'ma‘ma¤\n' | "$lingtor" adapt --kind 1)"
expect "stress round trip" "Ива́н" "$("$lingtor" section --no-lookup 'Ива́н' | cut -f2)"
expect "look-up result" "0" "$("$lingtor" section --no-lookup 'Иван' | cut -f1)"
expect "one line per phrase" "3" "$(printf 'a\nb\nc\n' | "$lingtor" section --no-lookup | wc -l)"
expect "name parts" "" "$("$lingtor" name-parts | tr -d '\r\n')"
expect "school: что reads што, stressed" "што́" "$("$lingtor" school 'что')"
expect "ipa: main stress before the syllable" "ˈ" "$("$lingtor" ipa 'фита́' | grep -o 'ˈ')"
expect "ipa: N gives nothing" "" "$("$lingtor" ipa --options N 'фита́')"
expect "tolerant name look-up" "$(printf '1\tПётр')" "$("$lingtor" section 'петр')"
expect "name text: header with count" "Иван: 7 Varianten" "$("$lingtor" name --options hc 'Ваня' | sed -n 2p)"
expect "rich name text laid out" "Ва́ня" "$("$lingtor" name --options rh 'Ваня' | sed -n 4p)"
expect "ipa with N" "" "$("$lingtor" ipa --options N 'дом')"

set +e
"$lingtor" frobnicate >/dev/null 2>&1; expect "unknown command exit" 2 $?
"$lingtor" adapt --kind x y >/dev/null 2>&1; expect "bad number exit" 2 $?
"$lingtor" adapt --kind >/dev/null 2>&1; expect "missing value exit" 2 $?
set -e

[ $fails -eq 0 ]
