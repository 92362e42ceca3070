#!/usr/bin/env bash
# lingtor end to end: UTF-8 in and out, the course found through the registry.
set -uo pipefail
lingtor=$1 nerq_reg=$2 course=$3
export NERQ_REGISTRY_DIR=$(mktemp -d)
first_registry=$NERQ_REGISTRY_DIR
trap 'rm -rf "$first_registry" "$NERQ_REGISTRY_DIR"' EXIT
"$nerq_reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$course"

source "$(dirname "$0")/../common/expect.sh"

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
expect "ipa: ə in an ending after the stress, ɪ in a root" "ˈkuˑxnʲəmʲɪ ˈvɨ̟ˑtʲɪnutʲ" "$("$lingtor" ipa 'ку́хнями вы́тянуть')"
expect "school: the same ending as before" "ку́хн'им'и" "$("$lingtor" school 'ку́хнями')"
expect "tolerant name look-up" "$(printf '1\tПётр')" "$("$lingtor" section 'петр')"
expect "name text: header with count" "Иван: 7 Varianten" "$("$lingtor" name --options hc 'Ваня' | sed -n 2p)"
expect "rich name text laid out" "Ва́ня" "$("$lingtor" name --options rh 'Ваня' | sed -n 4p)"
expect "ipa with N" "" "$("$lingtor" ipa --options N 'дом')"
expect "translit: German spelling" "Schtschi Moskwa Josh Alexej" "$("$lingtor" translit 'Щи́ Москва́ Ёж Алексе́й')"
expect "lookup: the entry" $'[до́м]\nW=SUB' "$("$lingtor" lookup 'дом' | head -n 2)"
expect "lookup: German in CP1252" "D=Mücke" "$("$lingtor" lookup --user "$course/GR/JWL/Anwender.jwl" 'комар' | grep '^D=')"
expect "lookup: homonyms" "2" "$("$lingtor" lookup 'замок' | grep -c '^\[')"
expect "lookup: a qualifier names one homonym" "[замо́к (2)]" "$("$lingtor" lookup 'замок (2)' | head -n1)"
# The user's "+" and ">" lines steer the merge; the entry shows the user's lines, then the main ones.
expect "lookup: extended entry" $'[кни́га]\nSY=кни́жка\nW=SUB\nG=f\nH=U\nD=Buch' \
  "$("$lingtor" lookup --user "$course/GR/JWL/Anwender.jwl" 'книга')"
expect "lookup: replaced entry" $'[стул]\nW=SUB' "$("$lingtor" lookup --user "$course/GR/JWL/Anwender.jwl" 'стул' | head -n 2)"
err=$("$lingtor" lookup --user "$course/GR/JWL/Anwender.jwl" 'такси' 2>&1 >/dev/null); code=$?
expect "lookup: deleted by the user" "1 lingtor: „такси“ steht nicht im Wörterbuch." "$code $err"
err=$("$lingtor" lookup --dict /no/such.jwl 'дом' 2>&1 >/dev/null); code=$?
expect "lookup: missing dictionary exit" 1 $code
err=$("$lingtor" lookup --user /no/such.jwl 'дом' 2>&1 >/dev/null); code=$?
expect "lookup: missing user dictionary" $'1 lingtor: Anwenderwörterbuch nicht lesbar: Datei oder Verzeichnis nicht gefunden\n/no/such.jwl' "$code $err"
expect "request: word class in German" "Substantiv" "$("$lingtor" request 'дом' 'W,S')"
expect "request: raw German value" "Haus" "$("$lingtor" request 'дом' '_D')"
expect "request: name as a viewer link" '{\&("до́м").VS(,d)}' "$("$lingtor" request 'дом' 'K1,V')"
# The synonym field is German around Russian names; asked for its names or stored value, Russian.
expect "request: synonym names" $'зда́ние\r\nстрое́ние\r\n%хоро́мы\r\nжили́ще\r\nкварти́ра' "$("$lingtor" request 'дом' 'SY,G')"
expect "request: one synonym" "зда́ние" "$("$lingtor" request 'дом' 'SY,1')"
expect "request: stored synonyms" "зда́ние|строе́ние|%хоро́мы+=+жили́ще+кварти́ра" "$("$lingtor" request 'дом' '_SY')"
expect "request: synonym field" "Synonymfeld {\cchs204 до́м}:" "$("$lingtor" request 'дом' 'SY' | sed 's/\\par.*//')"
expect "request: user dictionary" "Mücke" "$("$lingtor" request --user "$course/GR/JWL/Anwender.jwl" 'комар' '_D')"
expect "request: unknown key is empty" "" "$("$lingtor" request 'дом' 'XYZ')"
expect "request: unknown key diagnosed" "QrvJwlSrv: ungueltige Anforderung:XYZ" "$("$lingtor" request --diagnose 'дом' 'XYZ')"
expect "request: style labels" "umgangssprachlich, zärtlich" "$("$lingtor" request 'новенький' 'SE,T')"
expect "request: accent marks of a derived component" "+       " "$("$lingtor" request 'за́ город' 'KU2')"
expect "request: the base accented as in the headword" "город" "$("$lingtor" request 'за́ город' 'B,A')"
expect "request: aspect of a verb" "pf" "$("$lingtor" request 'закрыть' 'A')"
expect "request: verb without its prefix" "-кры́ть" "$("$lingtor" request 'закрыть' 'PX,S')"
expect "request: aspect pair" '{\cchs204\cs112 купи́ть}{\i0\=/} {\cchs204\cs116 покупа́ть}' "$("$lingtor" request 'купить' 'ASP,2')"
expect "request: declension code from the headword" "m" "$("$lingtor" request 'дом' 'K')"
expect "request: stdin lines" $'Substantiv\nBruder' "$(printf 'дом\tW,S\nбрат\t_D\n' | "$lingtor" request)"
err=$("$lingtor" request 'замок' 'W' 2>&1 >/dev/null); code=$?
expect "request: homonyms named" "1 lingtor: „замок“ ist mehrdeutig: за́мок (1), замо́к (2)" "$code $err"
expect "request: a qualifier chooses among homonyms" "замо́к (2)" "$("$lingtor" request 'замок (2)' 'LNM')"
err=$("$lingtor" request 'нету' 'W' 2>&1 >/dev/null); code=$?
expect "request: missing word" "1 lingtor: „нету“ steht nicht im Wörterbuch." "$code $err"
"$lingtor" request 'дом' >/dev/null 2>&1; expect "request: one text is a wrong call" 2 $?
expect "request: Russian link name in a German answer" 1 "$("$lingtor" request 'купить' 'ASP,T' | grep -c '{\\&("покупа́ть").VS(,df)}')"

# Whole articles: the viewer's rich text, readable text, an HTML page.
expect "article: rich text in UTF-8" 1 "$("$lingtor" article 'книга' | grep -cF '{\b\cchs204 кни́га}\cchs0 ')"
expect "article --text: headword first, transcription in Unicode IPA" "купи́ть [kuˈpʲi̟ˑtʲ] Verb" "$("$lingtor" article --text 'купить' | head -n 1)"
expect "article --html: transcription in Unicode IPA" 1 "$("$lingtor" article --html 'купить' | grep -c 'kuˈpʲi̟ˑtʲ')"
expect "article --text: no markup left" 0 "$("$lingtor" article --text 'книга' 'купить' | grep -c '[\\{}]')"
expect "article --html: title" 1 "$("$lingtor" article --html 'купить' | grep -c '<title>купи́ть</title>')"
"$lingtor" article --html 'книга' | /usr/bin/python3 "$(dirname "$0")/check_html_page.py"
expect "article --html: a page whose elements close in order" 0 $?
err=$("$lingtor" article --text 'нету' 2>&1 >/dev/null); code=$?
expect "article: missing word" "1 lingtor: „нету“ steht nicht im Wörterbuch." "$code $err"
"$lingtor" article --text --html 'книга' >/dev/null 2>&1; expect "article: --text with --html is a wrong call" 2 $?
expect "translit: the ending as the rules speak it" $'krasnowo\ndolgo' "$("$lingtor" translit 'кра́сного' 'до́лго')"

# The school transcription as plain Unicode: the phonetic font's signs, marks after letters.
expect "school: ə and ʌ for the font's signs" "мəлʌко́" "$("$lingtor" school 'молоко́')"
expect "school: optionally long н dotted below" "ва́н̤ə" "$("$lingtor" school 'ва́нна')"
expect "school: unstressed й" "по́jизд..." "$("$lingtor" school 'по́езд...')"
expect "school --rich: the viewer's form" 'мъл{\f3 Е}ко́' "$("$lingtor" school --rich 'молоко́')"
[[ "$("$lingtor" school 'молоко́ объём сча́стье ва́нна' 2>&1)" != *[{}\\]* ]]; expect "school: no rich text left" 0 $?

# Stdin is answered line by line as it comes: the answer to the first line arrives while the
# input is still open.
pipes=$(mktemp -d)
mkfifo "$pipes/in" "$pipes/out"
"$lingtor" school <"$pipes/in" >"$pipes/out" &
exec 3>"$pipes/in" 4<"$pipes/out"
echo 'дом' >&3
read -r -t 10 first <&4
expect "answer before the end of the input" "до́м" "${first:-}"
exec 3>&- 4<&-
wait
rm -rf "$pipes"

# Typed Russian: invalid UTF-8 named by its line; look-alike Latin letters and precomposed
# accents warned about; a word without stress gets a hint. The other lines are answered.
err=$(printf 'дом
м\xffр\nсад\n' | "$lingtor" school 2>&1 >"$NERQ_REGISTRY_DIR/out"); code=$?
expect "invalid UTF-8 exit" 1 $code
expect "invalid UTF-8 message" "lingtor: Zeile 2: kein gültiges UTF-8, nicht bearbeitet" "$err"
expect "the other lines answered" $'до́м\nса́т' "$(cat "$NERQ_REGISTRY_DIR/out")"
err=$(printf 'молокó\nмolоко́\nмолоко\n' | "$lingtor" ipa 2>&1 >/dev/null); code=$?
expect "warnings keep exit 0" 0 $code
expect "precomposed accent" "lingtor: Zeile 1: „молокó“: „ó“ ist ein lateinischer Buchstabe mit Akzent; die Betonung als kyrillischen Vokal mit U+0301 schreiben: „о́“" "$(sed -n 1p <<<"$err")"
expect "Latin letter" "lingtor: Zeile 2: „мolоко́“: lateinischer Buchstabe „o“ in einem kyrillischen Wort" "$(sed -n 2p <<<"$err")"
expect "stress hint" "lingtor: Zeile 3: ohne Betonungszeichen, daher auf der ersten Silbe betont: „молоко“" "$(sed -n 3p <<<"$err")"
expect "hint for an argument" "lingtor: Text 1: ohne Betonungszeichen, daher auf der ersten Silbe betont: „хорошо“" "$("$lingtor" school 'хорошо' 2>&1 >/dev/null)"

# Options a command does not take are refused, not ignored.
err=$("$lingtor" ipa --font-byte 'что' 2>&1 >/dev/null); code=$?
expect "misspelt option exit" 2 $code
expect "misspelt option named" "lingtor: Unbekannte Option --font-byte für ipa." "$(sed -n 1p <<<"$err")"

# Without a usable course folder the commands that need it say which setting to make.
place='R\Quorel.exe\Projects\Vosk_Tal\Dir'
remedy="  nerq-reg set '$place' /pfad/zum/kurs"
for registered in "" "kurs/relativ" "/no/such/course"; do
  export NERQ_REGISTRY_DIR=$(mktemp -d)
  [ -z "$registered" ] || "$nerq_reg" set "$place" "$registered"
  for call in "ipa что" "section Иван" "school дом" "name Ваня" "name-parts"; do
    err=$("$lingtor" $call 2>&1 >/dev/null); code=$?
    expect "course '$registered', $call: exit" 1 $code
    expect "course '$registered', $call: remedy" "$remedy" "$(tail -n 1 <<<"$err")"
  done
  expect "course '$registered': code strings need no course" "ma'ma" "$(printf 'ma‘ma¤\n' | "$lingtor" adapt --kind 1)"
  rm -rf "$NERQ_REGISTRY_DIR"
done
# A course folder without the rule files: the library's own messages name it, and the answer
# made without them is not a success.
export NERQ_REGISTRY_DIR=$(mktemp -d)
"$nerq_reg" set "$place" "$NERQ_REGISTRY_DIR"
err=$("$lingtor" ipa 'что' 2>&1 >/dev/null); code=$?
expect "course without rule files: exit" 1 $code
expect "library message names it" "lingtor: $NERQ_REGISTRY_DIR/GR/JWL/ProKlit.txt nicht gef." "$(sed -n 1p <<<"$err")"
err=$("$lingtor" section 'Иван' 2>&1 >/dev/null); code=$?
expect "course without names files: exit" 1 $code
[[ "$err" == lingtor:* && "$err" != *'???'* ]]; expect "names message names the library: $err" 0 $?

# German verb forms: UTF-8 in and out, all forms numbered, or one with --form.
expect "verb: zu-infinitive of a reflexive separable verb" " 1  Infinitiv mit zu      sich anzufangen" "$("$lingtor" verb 'sich anfangen' | sed -n 2p)"
expect "verb: all forms" 30 "$("$lingtor" verb 'sich anfangen' | wc -l)"
expect "verb: present with pronoun" " 7  Präsens 2. Sg.        du fängst dich an" "$("$lingtor" verb 'sich anfangen' | sed -n 8p)"
expect "verb: one form per phrase" $'er wäscht sich die Hände\nes regnet' "$("$lingtor" verb --form 8 'sich die Hände waschen' '3 regnen')"
expect "verb: options, phrases from standard input" "ich anfinge" "$(printf 'anfangen\n' | "$lingtor" verb --form 24 --options PN)"
expect "verb: alternatives with M" "sog/saugte" "$("$lingtor" verb --form 12 --options M 'saugen')"
expect "verb: no course needed" "gegangen" "$(NERQ_REGISTRY_DIR=$(mktemp -d) "$lingtor" verb --form 4 gehen)"
err=$("$lingtor" verb 'Haus' 2>&1 >/dev/null); code=$?
expect "verb: not a verb" "1 lingtor: Kein deutsches Verb: „Haus“" "$code $err"
err=$("$lingtor" verb --lists /no/such/lists.txt gehen 2>&1 >/dev/null); code=$?
expect "verb: missing lists file" "1 lingtor: Verblisten nicht gefunden: /no/such/lists.txt" "$code $err"
lists=$(mktemp)
printf 'geben\n@\n' >"$lists"
err=$("$lingtor" verb --lists "$lists" geben 2>&1 >/dev/null); code=$?
expect "verb: bad lists file" "1 lingtor: Verblisten „$lists“: unvollständig, 1 von 10 Abschnitten mit @ abgeschlossen" "$code $err"
rm -f "$lists"
"$lingtor" verb --form 30 gehen >/dev/null 2>&1; expect "verb: form out of range exit" 2 $?

set +e
"$lingtor" frobnicate >/dev/null 2>&1; expect "unknown command exit" 2 $?
"$lingtor" adapt --kind x y >/dev/null 2>&1; expect "bad number exit" 2 $?
"$lingtor" adapt --kind >/dev/null 2>&1; expect "missing value exit" 2 $?
set -e

[ $fails -eq 0 ]
