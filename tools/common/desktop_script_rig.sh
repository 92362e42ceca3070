# What the programs' test scripts on a virtual desktop share, sourced after the script's start:
# shot NAME keeps a picture of the screen in $NERQ_SCREENSHOT_DIR when that is set;
# window_named TITLE [ID...] prints the id of a visible window whose title matches TITLE and that
# is none of the ids given after it, waiting up to ten seconds; it fails when none appears.
shot() { [ -z "${NERQ_SCREENSHOT_DIR:-}" ] || import -window root "$NERQ_SCREENSHOT_DIR/$1.png"; }

window_named() {
  local name="$1" id
  shift
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null || true); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
