#!/usr/bin/env bash
# nerq-key as an author uses it: every sample exercise file passes check; faulty files are named
# with file, line, number and text; show lists the problems; answer evaluates as the player does,
# with the learner's stress typed as a combining acute or "/", and choice numbers for "m" types.
set -uo pipefail
key=$1 samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../common/expect.sh"
# A KEY file from UTF-8 text: CP1251 bytes (the fixture's German needs no umlauts), CR LF.
keyfile() { sed 's/$/\r/' | iconv -f UTF-8 -t CP1251 >"$work/$1"; }

# Every sample file of the course passes the check.
out=$("$key" check "$samples"/*.key); code=$?
expect "samples pass check" 0 $code
expect "one line per sample file" "$(ls "$samples"/*.key | wc -l)" "$(grep -c ' Aufgabe' <<<"$out")"
expect "no fault in the samples" 0 "$(grep -c 'Fehler' <<<"$out")"
expect "types counted" "$samples/Auswahl.key: 6 Aufgaben: m 2, m+ 4" "$(grep 'Auswahl.key' <<<"$out")"

keyfile probe.key <<'KEY'
§  \s1\
KEYFILE\
\page
1 s
Haus oder Heim?\
{\kh
}\
{\ks
!=HAUS\
!=HEIM\
}\
\page
1 s#
Mama?\
{\kh
}\
{\ks
{\cchs204 м\acu ама}\
}\
\page
1 S
Drei Woerter, ohne nicht\
{\kh
}\
{\ks
!#3 ?]nicht\
}\
\page
1 s+ sep=,
A und B\
{\kh
}\
{\ks
!=A,B\
}\
\page
1 m+
Eins und drei\
.cEins\
.cZwei\
.cDrei\
{\kh
}\
{\ks
!(1 3\
}\
KEY
# The section sign is the same byte in both code pages; iconv wrote it right.

answer() { "$key" answer "$work/probe.key" "$@" 2>&1; }
# A right answer still lists the lines before the one that held.
expect "short answer right" "Ergebnis 1: richtig
1: unbekannt oder falsch: heim" "$(answer 1 heim)"
expect "short answer wrong, a message per line" "Ergebnis 2: falsch
1: unbekannt oder falsch: hof
2: unbekannt oder falsch: hof" "$(answer 1 hof)"
expect "stress optional: none" "Ergebnis 1: richtig" "$(answer 2 мама)"
expect "stress optional: combining acute" "Ergebnis 1: richtig" "$(answer 2 ма́ма)"
expect "stress optional: learner's slash" "Ergebnis 1: richtig" "$(answer 2 м/ама)"
expect "stress on the wrong vowel" "Ergebnis 2: falsch
1: unbekannt oder falsch: мама́" "$(answer 2 мам/а)"
expect "sentence too short" "Ergebnis 2: falsch
1: zu wenig Lösungen" "$(answer 3 'ich gehe')"
expect "forbidden word" "Ergebnis 2: falsch
1: \"nicht\" darf nicht in der Antwort vorkommen!" "$(answer 3 'ich gehe nicht')"
expect "list in any order" "Ergebnis 1: richtig" "$(answer 4 b,a)"
expect "list with a double" "2" "$(answer 4 a,a | head -1 | cut -d' ' -f2 | tr -d :)"
expect "choices by number" "Ergebnis 1: richtig" "$(answer 5 '1 3')"
expect "choices as marks" "Ergebnis 1: richtig" "$(answer 5 +--)"
expect "choice marks beginning with a hyphen" "2" "$(answer 5 -+- | head -1 | cut -d' ' -f2 | tr -d :)"
expect "control answer" "Ergebnis 6: Aufgabe überspringen" "$(answer 1 '$Skip$')"
expect "jump" "Ergebnis 15: zu Aufgabe 12 springen" "$(answer 1 '$Qu_012$')"
expect "answers from standard input, one per line" "Ergebnis 1: richtig
Ergebnis 2: falsch
1: unbekannt oder falsch: мама́" "$(printf 'м/ама\nмам/а\n' | "$key" answer "$work/probe.key" 2)"
expect "a Latin letter in a Russian answer is named" 1 "$(answer 2 'мaма' | grep -c 'lateinisch')"
answer 9 x >/dev/null; expect "problem that does not exist: exit" 1 $?
expect "problem that does not exist: message" "nerq-key: Aufgabe 9 gibt es nicht in $work/probe.key (1 bis 5)" "$(answer 9 x)"
answer 5 7 >/dev/null; expect "choice that does not exist" 1 $?

out=$("$key" show "$work/probe.key"); code=$?
expect "show exit" 0 $code
expect "show lists every problem" 5 "$(wc -l <<<"$out")"
expect "show line" "$(printf '5\tZeile 36\t1 m+ time=100 sep=" " pos=! neg=?\tEins und drei\t_5_')" "$(tail -1 <<<"$out")"
expect "show of a Russian mask" "$(printf 'Это _6_ сестра́.')" "$("$key" show "$samples/Lektion5.key" | sed -n 3p | cut -f5)"

# Faults: file, line, number and the German text; a clean file beside a faulty one still counts.
printf '\247  \\s1\\\r\nKEYFILE\\\r\n\\page\r\n1 s\r\nFrage\\\r\n{\\kh\r\n}\\\r\n{\\ks\r\nHaus\r\n}\\\r\n' >"$work/fortsetzung.key"
out=$("$key" check "$work/probe.key" "$work/fortsetzung.key" "$work/fehlt.key"); code=$?
expect "check exit with faults" 1 $code
expect "clean file counted" "$work/probe.key: 5 Aufgaben: S 1, m+ 1, s 1, s# 1, s+ 1" "$(sed -n 1p <<<"$out")"
expect "fault with line and text" "$work/fortsetzung.key:10: Fehler 14: Fortsetzungszeile erwartet !" "$(sed -n 2p <<<"$out")"
expect "missing file" "$work/fehlt.key:0: Fehler 1: Fehler beim Versuch, die Datei zu öffnen !" "$(sed -n 3p <<<"$out")"
printf 'KEYFILE\r\n' >"$work/utf8.key"
expect "first line" "$work/utf8.key:1: Fehler 3: Datei beginnt nicht mit \"§  \\s1\" (2 Leerzeichen) !" "$("$key" check "$work/utf8.key")"
"$key" show "$work/fortsetzung.key" >/dev/null; expect "show of a faulty file" 1 $?
printf '\302\247  \\s1\\\r\nKEYFILE\\\r\n' >"$work/utf8.key"
expect "a file saved as UTF-8 is named so" \
  "$work/utf8.key: Hinweis: die Datei ist in UTF-8 gespeichert; KEY-Dateien sind CP1251/CP1252" \
  "$("$key" check "$work/utf8.key" | tail -1)"

# Wrong calls: exit 2 with the reason and the hint.
for call in "" "frobnicate x" "check" "show a b" "answer $work/probe.key" "answer $work/probe.key 1 a b" "check --all $work/probe.key"; do
  err=$("$key" $call 2>&1 >/dev/null); code=$?
  expect "wrong call [$call]: exit" 2 $code
  expect "wrong call [$call]: hint" "Hilfe: nerq-key --help" "$(tail -1 <<<"$err")"
done
expect "an answer after --" "Ergebnis 2: falsch" "$("$key" answer "$work/probe.key" 3 -- --x | head -1)"

[ $fails -eq 0 ]
