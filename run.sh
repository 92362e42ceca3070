#!/usr/bin/env bash
# Installs what is missing, builds, shows the language library answering on the bundled
# sample course through the lingtor command line, and lets the speech engine speak from the
# sample course's talking dictionary as the viewer drives it.   ./run.sh [--wav OUT.wav]
# ./run.sh --uebung [EXERCISE.key] instead starts an exercise of the sample course in the course
# page window, on the desktop.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the programs (build/bin) and the library: the tests and benchmarks are ./test.sh's.
cmake --build build --target nerq_programs

# A registry of its own, so the demo leaves the user's settings alone.
export NERQ_REGISTRY_DIR="${NERQ_REGISTRY_DIR:-$PWD/build/demo-registry}"
if [ "${1:-}" = "--uebung" ]; then
  exec tools/demo/uebung_demo.sh build "${@:2}"
fi
reg=build/bin/nerq-reg
lingtor=build/bin/lingtor
"$reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$PWD/samples/course"

show() {  # show TITLE COMMAND...
  printf '\n== %s\n$ lingtor %s\n' "$1" "${*:2}"
  "$lingtor" "${@:2}"
}

echo "Kursverzeichnis laut Registrierung: $("$reg" get 'R\Quorel.exe\Projects\Vosk_tal\Dir')"
show "IPA-Umschrift (RussIpa, als Unicode-IPA)" ipa 'Здра́вствуйте!' 'Что э́то тако́е?' 'Мы не́ были в Москве́.'
show "Schulumschrift (RussAvanesov)" school 'Здра́вствуйте!' 'Что э́то тако́е?'
show "Lautcode der Transkription" code 'Что э́то тако́е?'
show "Bytes für die Lautschrift des Betrachters" ipa --font-bytes 'Что э́то тако́е?'
show "Rich-Text für den Betrachter (RussPTModify)" ptmodify --options AN "'StO;"
show "Vorname tolerant nachschlagen (getSectionNames)" section 'петр'
show "Auskunft zu einem Vornamen (getRuNameText)" name --options hc 'Ваня'

# The talking dictionary of the sample course: what nerq-say finds for a speech string.
say=build/bin/nerq-say
printf '\n== Sprechendes Wörterbuch (nerq-say --protocol)\n'
# "стол" is not in the dictionary: it is named on standard error and the exit code says so.
"$say" --no-play --wav build/demo-satz.wav --protocol 'здра́вствуйте_:P3_что_э́то_тако́е_стол' ||
  echo "(nerq-say endet mit $?: ein Wort fehlt im Wörterbuch)"

# The speech engine as the viewer drives it; heard on a desktop. ./run.sh --wav OUT.wav also
# writes what it said into OUT.wav.
printf '\n== Sprachausgabe Vokara, gesteuert wie vom Betrachter\n'
tools/demo/vokara_demo.sh build "$@"
