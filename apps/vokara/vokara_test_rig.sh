# The rig of the engine's cross-process tests, sourced after "vokara", "quorel" and "wb" (the
# sample dictionary's folder) are set: a private folder, registry and sound file (SDL's disk
# driver), the engine started on the sample dictionary and waited for until its conversation
# answers. Defines sample, tmp, vpid and fail; KEEP_TMP=1 keeps the folder for a look.
sample="$wb/RUSSWB??.AIX"
tmp="$(mktemp -d)"
vpid=""
cleanup() { [ -n "$vpid" ] && kill "$vpid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
[ -n "${KEEP_TMP:-}" ] && trap - EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$tmp/vokara.log" ] && tail -40 "$tmp/vokara.log" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/disk.raw"
export NERQ_REGISTRY_DIR="$tmp/registry" XDG_RUNTIME_DIR="$tmp"

"$vokara" "$sample" /cchs204 >"$tmp/vokara.log" 2>&1 &
vpid=$!
# The engine is ready when its conversation answers.
for _ in $(seq 50); do "$quorel" request Vokara CONVSPEAK ITEMSPEAK >/dev/null 2>&1 && break; sleep 0.1; done
"$quorel" request Vokara CONVSPEAK ITEMSPEAK >/dev/null || fail "the engine does not answer"
