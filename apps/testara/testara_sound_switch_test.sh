#!/usr/bin/env bash
# "/S:1" asks the sound driver: where no sound output can be opened the learner is told so and
# the player goes on without sound; where one can, sound stays on. The exercise named does not
# exist, so the player stops right after reading its settings (logged with /D).
set -euo pipefail
testara="$1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export NERQ_REGISTRY_DIR="$tmp/registry" XDG_STATE_HOME="$tmp/state"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$tmp/registry"
cd "$tmp"

# Runs the player with the driver; sets `said` (its messages) and `sound` (the logged setting).
run_with_driver() {
  rm -rf "$tmp/state"
  SDL_AUDIODRIVER="$1" "$testara" /S:1 /D "$tmp/fehlt.key" >"$tmp/out" 2>&1 && fail "a missing exercise ran"
  said=$(cat "$tmp/out")
  sound=$(tr -d '\r' <"$tmp/state/nerq/testara.log" | grep -a 'Sound ja=1 nein=0' | tail -1 | sed 's/.*: *//')
}

run_with_driver kein_solcher_treiber
grep -q "Keine Soundkarte zum Abspielen vorhanden!" <<<"$said" || fail "no word of the missing sound card: $said"
[ "$sound" = 0 ] || fail "sound stayed [$sound] without an output"

run_with_driver dummy
grep -q "Soundkarte" <<<"$said" && fail "a playable output was reported missing: $said"
[ "$sound" = 1 ] || fail "sound [$sound] with an output"
echo "ok"
