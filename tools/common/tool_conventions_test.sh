#!/usr/bin/env bash
# The conventions every tool keeps: --help and -h on standard output with exit 0, --version,
# and a wrong option named on standard error with the hint to --help and the tool's usage exit
# code. Run without a session bus or a screen: none of this may need one.
# Arguments: the version, then every installed program; each must have a line in the table.
set -uo pipefail
version=$1; shift
declare -A program_at
for program in "$@"; do program_at[$(basename "$program")]=$program; done
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export NERQ_REGISTRY_DIR=$(mktemp -d)
trap 'rm -rf "$NERQ_REGISTRY_DIR"' EXIT

fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

# name | a call with an unknown option | usage exit code
while IFS='|' read -r name bad_call usage_exit; do
  program=${program_at[$name]:-}
  if [ -z "$program" ]; then fail "$name: not among the programs given"; continue; fi
  unset "program_at[$name]"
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
done <<'TOOLS'
lingtor|ipa --frobnicate дом|2
nerq-reg|get E\X --frobnicate|2
nerq-play|--frobnicate x.wav|2
nerq-dict|list --frobnicate|2
nerq-key|check --frobnicate x.key|2
nerq-say|--frobnicate дом|2
quorel-host|exec --frobnicate Vokara CONVSPEAK|4
vokara|--frobnicate|2
testara|--frobnicate Lektion5.key|2
kurvis|--frobnicate a.wav|2
tonprob|--frobnicate|2
quorel-view|--frobnicate|2
klavimo|--frobnicate|2
nerq-animate|--frobnicate a.ani Satz --png-dir /tmp|2
TOOLS

for name in "${!program_at[@]}"; do fail "$name: a program without a line in the table"; done
[ $fails -eq 0 ]
