# Shared by the end-to-end tests of testara (sourced; run under dbus-run-session): a private
# folder, quorel-host serve as the viewer, and helpers to start a player and follow its page.
# Expects $testara, $quorel and $keys to be set.

tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
export NERQ_REGISTRY_DIR="$tmp/registry" XDG_STATE_HOME="$tmp/state" SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$tmp/registry" "$tmp/pages" "$tmp/save"

"$quorel" serve --print-pages --id-file "$tmp/viewer.id" >"$tmp/viewer.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/viewer.id" ] && break; sleep 0.1; done
[ -s "$tmp/viewer.id" ] || fail "the viewer stand-in did not start"
viewer=$(cat "$tmp/viewer.id")

# Starts a player on an exercise and waits for its first page; sets `tag` and `page`.
start_player() {
  local before; before=$(ls "$tmp/pages")
  "$testara" "$1" /V:"$keys" /T:"$tmp/pages" /S:0 "${@:2}" >"$tmp/player-$(basename "$1").log" 2>&1 &
  pids+=($!)
  player_pid=$!
  for _ in $(seq 100); do
    page=$(comm -13 <(echo "$before") <(ls "$tmp/pages") | grep '^\$GRK....\.rrt$' | head -1 || true)
    [ -n "$page" ] && break
    sleep 0.1
  done
  [ -n "$page" ] || fail "no page file for $1: $(cat "$tmp/player-$1.log")"
  tag=${page:4:4}
  page="$tmp/pages/$page"
}

# Waits until the page file holds the text (CP1252 page, UTF-8 pattern of ASCII only).
wait_page() {
  for _ in $(seq 50); do grep -qa -- "$2" "$1" && return 0; sleep 0.1; done
  fail "page $1 never showed [$2]: $(tr -d '\r' <"$1" | head -c 600)"
}

# Runs the sample test Lektion5 to its end with further player options: every problem answered,
# the statistics page shown, "$End$" hands it in (without a screen the question is answered with
# yes) and the player ends.
run_test_to_its_end() {
  start_player Lektion5.key "$@"
  test_tag=$tag test_page=$page test_pid=$player_pid
  answers=('[Inp:s1_мать]' '[Inp:s1_брат]' '[Inp:s1_моя]' '[Btn_-+-]' '[Btn_+-+-]' '[Inp:s1_у меня есть брат]' '[Inp:s1_x]')
  for n in 1 2 3 4 5 6 7; do
    wait_page "$test_page" "Frage Nr. $n von 7"
    "$quorel" exec testara "Key${test_tag}DDE" "${answers[$((n - 1))]}" || fail "answer $n"
  done
  wait_page "$test_page" 'Statistik zur Lektion Lektion5'
  wait_page "$test_page" 'Testat und Testara beenden ohne zu speichern'
  "$quorel" exec testara "Key${test_tag}DDE" '[$End$]' || fail "exec of \$End\$ in the test"
  for _ in $(seq 50); do kill -0 "$test_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$test_pid" 2>/dev/null; then fail "the test player still runs"; fi
}
