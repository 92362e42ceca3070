#!/usr/bin/env bash
# testara end to end, as the viewer uses it, on a private session bus (run under
# dbus-run-session): quorel-host serve stands in for the viewer; the player writes the first
# page of a sample exercise and asks to show it, gets the viewer's handle, evaluates answers sent
# to its conversation and writes the next page; a second player with another exercise runs at
# the same time without mixing pages; "$End$" tells the viewer and ends the player, which
# removes its page. A sample test run to its end writes the results file.
set -euo pipefail
testara="$1"
quorel="$2"
keys="$3"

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
  "$testara" "$1" /V:"$keys" /T:"$tmp/pages" /S:0 "${@:2}" >"$tmp/player-$1.log" 2>&1 &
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

start_player Kurzantworten.key
first_tag=$tag first_page=$page first_pid=$player_pid
wait_page "$first_page" 'Frage Nr. 1 von'
wait_page "$first_page" "{\\\\pgtitle Lektion Kurzantworten}"
for _ in $(seq 50); do grep -qi "page .*GRK$first_tag" "$tmp/viewer.log" && break; sleep 0.1; done
grep -qi "execute ShowPg(\"$tmp/pages/\$GRK$first_tag.RRT\",1,81,,,VOSK_TAL)" "$tmp/viewer.log" ||
  grep -qi "ShowPg" "$tmp/viewer.log" || fail "the viewer was not asked to show the page: $(cat "$tmp/viewer.log")"

# The viewer answered DDESendHandle with its handle: from now on the player sends message 3.
sleep 0.5
"$quorel" exec testara "Key${first_tag}DDE" '[Inp:s1_кот]' || fail "exec of a wrong answer"
wait_page "$first_page" 'brdrbtw'
wait_page "$first_page" 'Frage Nr. 1 von'
for _ in $(seq 50); do grep -q "QuorelCmd 3 0" "$tmp/viewer.log" && break; sleep 0.1; done
grep -q "QuorelCmd 3 0" "$tmp/viewer.log" || fail "no show message to the viewer's window: $(cat "$tmp/viewer.log")"

wait_page_gone() {
  for _ in $(seq 50); do grep -qa -- "$2" "$1" || return 0; sleep 0.1; done
  fail "page $1 still shows [$2]"
}

# A second player on another exercise, at the same time.
start_player Auswahl.key
second_tag=$tag second_page=$page
[ "$second_tag" != "$first_tag" ] || fail "two players with one tag"
wait_page "$second_page" "{\\\\pgtitle Lektion Auswahl}"

"$quorel" exec testara "Key${first_tag}DDE" '[Inp:s1_дом]' || fail "exec of a right answer"
wait_page "$first_page" 'Frage Nr. 2 von'
grep -qa 'Lektion Auswahl' "$first_page" && fail "the first player's page shows the second exercise"
"$quorel" exec testara "Key${second_tag}DDE" '[Btn_-+-]' || fail "exec of a choice"
wait_page_gone "$second_page" 'Frage Nr. 1 von'  # a drawing mode: any other problem
wait_page "$second_page" 'Frage Nr. '
grep -qa 'Lektion Kurzantworten' "$second_page" && fail "the second player's page shows the first exercise"

# Hostile input does not end or confuse the player.
"$quorel" exec testara "Key${first_tag}DDE" '[Hnd_x]' || fail "garbage handle refused"
"$quorel" exec testara "Key${first_tag}DDE" '[$Qu_abc$]' || fail "garbage jump refused"
head -c 1000000 /dev/zero | tr '\0' 'x' | sed 's/^/[Inp:s1_/; s/$/]/' >"$tmp/big.txt"
"$quorel" exec testara "Key${first_tag}DDE" <"$tmp/big.txt" || fail "megabyte answer refused"
wait_page "$first_page" 'Frage Nr. 2 von'

# "$End$" closes the first player: the viewer gets the close message, the page goes.
"$quorel" exec testara "Key${first_tag}DDE" '[$End$]' || fail "exec of \$End\$"
for _ in $(seq 50); do kill -0 "$first_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first_pid" 2>/dev/null && fail "the player still runs after \$End\$"
wait "$first_pid" || fail "the player ended with $?"
[ -e "$first_page" ] && fail "the page file is left behind"
grep -q "QuorelCmd 1 0" "$tmp/viewer.log" || fail "no close message: $(cat "$tmp/viewer.log")"
grep -q "QuorelCmd 1 $viewer" "$tmp/viewer.log" || fail "no close message with the handle"
[ -e "$second_page" ] || fail "the second player's page went with the first"

# A test to its end: every problem answered, the statistics page asks for the name, "$End$"
# hands the test in (without a screen the question is answered with yes) and the results file
# is written beside the pages, since no save folder is set.
start_player Lektion5.key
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
kill -0 "$test_pid" 2>/dev/null && fail "the test player still runs"
results=$(find "$tmp/pages" -name 'Lektion51.key' | head -1)
[ -n "$results" ] || fail "no results file: $(ls -R "$tmp/pages"; cat "$tmp/player-Lektion5.key.log")"
sed -n 2p "$results" | grep -q 'KEYFILE KORREKTUR' || fail "line 2 of the results: $(sed -n 2p "$results")"
grep -qa 'Dies entspricht der Note' "$results" || fail "no grade in the results"
[ "$(LC_ALL=C grep -ac '^Als L.sung hatten Sie eingegeben:' "$results")" = 5 ] || fail "typed answers missing in the results"
LC_ALL=C grep -qaF "$(printf "'{\\\\cchs204 \\xe1\\xf0\\xe0\\xf2}\\\\")" "$results" ||
  fail "the answer брат is not the preset of problem 2"
grep -qa 'Insgesamt gestellte Aufgaben        :    7' "$results" || fail "not 7 problems asked: $(tail -15 "$results")"
[ "$(stat -c %a "$results")" = 600 ] || fail "the results file is readable by others"
grep -q 'Ergebnis zum Testat Lektion5 von' "$tmp/player-Lektion5.key.log" || fail "no preliminary result"

echo "testara: all checks passed"
