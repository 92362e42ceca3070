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

source "$(dirname "$0")/testara_test_common.sh"

start_player Kurzantworten.key /D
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
start_player Auswahl.key /S:1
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
log="$tmp/state/nerq/testara.log"
grep -q 'Der DDE-Server empfing den Makrostring' "$log" || fail "macros not logged: $(head -5 "$log")"
grep -q 'Logging ended.' "$log" || fail "log not closed"

# A test to its end; the results file is written beside the pages, since no save folder is set.
run_test_to_its_end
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

# The handed-in test opened again: the answers judged, the wrong one with its solution.
start_player "$results"
wait_page "$page" 'Testat mit Pause'
# The file now begins and ends with a text page of its own: the test's problems are 2 to 8.
wait_page "$page" 'Frage Nr. 1 von 9'
"$quorel" exec testara "Key${tag}DDE" '[$Skip$]' || fail "skip to the first problem"
wait_page "$page" 'Frage Nr. 2 von 9'
grep -qa 'brdrbtw' "$page" && fail "a right answer of the test shown with its solution"
for n in 3 4 5 6 7 8; do "$quorel" exec testara "Key${tag}DDE" '[$Skip$]' || fail "skip $n"; done
wait_page "$page" 'Frage Nr. 8 von 9'
wait_page "$page" 'brdrbtw'
"$quorel" exec testara "Key${tag}DDE" '[$End$]' || fail "end of the corrected test"

# The viewer goes away in the middle of an exercise: the player goes on writing its pages.
kill "${pids[0]}"
wait "${pids[0]}" 2>/dev/null || true
before=$(md5sum <"$second_page")
"$quorel" exec testara "Key${second_tag}DDE" '[Btn_-+-]' || fail "answer after the viewer went"
for _ in $(seq 50); do [ "$(md5sum <"$second_page")" != "$before" ] && break; sleep 0.1; done
[ "$(md5sum <"$second_page")" != "$before" ] || fail "no new page after the viewer went"
"$quorel" exec testara "Key${second_tag}DDE" '[$End$]' || fail "end after the viewer went"

echo "testara: all checks passed"
