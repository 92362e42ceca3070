#!/usr/bin/env bash
# The conventions every tool keeps: --help and -h on standard output with exit 0, --version,
# and a wrong option named on standard error with the hint to --help and the tool's usage exit
# code. Run without a session bus or a screen: none of this may need one.
set -uo pipefail
lingtor=$1 nerq_reg=$2 nerq_play=$3 nerq_dict=$4 nerq_say=$5 quorel_host=$6 version=$7 vokara=$8 nerq_key=$9 nerq_animate=${10}
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export NERQ_REGISTRY_DIR=$(mktemp -d)
trap 'rm -rf "$NERQ_REGISTRY_DIR"' EXIT

fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

# name | program | a call with an unknown option | usage exit code
while IFS='|' read -r name program bad_call usage_exit; do
  for help in --help -h; do
    out=$("$program" $help 2>/dev/null); code=$?
    [ $code -eq 0 ] || fail "$name $help: exit $code"
    grep -q "$name" <<<"$out" || fail "$name $help: no usage on standard output"
  done
  out=$("$program" --version 2>&1); code=$?
  [ $code -eq 0 ] && [ "$out" = "$name $version" ] || fail "$name --version: exit $code, [$out]"
  err=$("$program" $bad_call 2>&1 >/dev/null); code=$?
  [ $code -eq "$usage_exit" ] || fail "$name $bad_call: exit $code, expected $usage_exit"
  grep -q -- "--frobnicate" <<<"$err" || fail "$name $bad_call: the option is not named: [$err]"
  grep -q "^Hilfe: $name --help$" <<<"$err" || fail "$name $bad_call: no hint to --help: [$err]"
  [ $fails -eq 0 ] && echo "ok   $name"
done <<TOOLS
lingtor|$lingtor|ipa --frobnicate дом|2
nerq-reg|$nerq_reg|get E\\X --frobnicate|2
nerq-play|$nerq_play|--frobnicate x.wav|2
nerq-dict|$nerq_dict|list --frobnicate|2
nerq-key|$nerq_key|check --frobnicate x.key|2
nerq-say|$nerq_say|--frobnicate дом|2
quorel-host|$quorel_host|exec --frobnicate Vokara CONVSPEAK|4
vokara|$vokara|--frobnicate|2
nerq-animate|$nerq_animate|--frobnicate a.ani Satz --png-dir /tmp|2
TOOLS

[ $fails -eq 0 ]
