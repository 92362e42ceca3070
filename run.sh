#!/usr/bin/env bash
# Installs what is missing, builds, and shows the language library answering on the bundled
# sample course through the lingtor command line.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

# A registry of its own, so the demo leaves the user's settings alone.
export NERQ_REGISTRY_DIR="${NERQ_REGISTRY_DIR:-$PWD/build/demo-registry}"
reg=build/tools/nerq-reg/nerq-reg
lingtor=build/tools/lingtor/lingtor
"$reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$PWD/samples/course"

show() {  # show TITLE COMMAND...
  printf '\n== %s\n$ lingtor %s\n' "$1" "${*:2}"
  "$lingtor" "${@:2}"
}

echo "Kursverzeichnis laut Registrierung: $("$reg" get 'R\Quorel.exe\Projects\Vosk_tal\Dir')"
show "IPA-Umschrift (RussIpa)" ipa 'Фита́' 'молоко́'
show "Schulumschrift (RussAvanesov)" school --rich 'Фита́'
show "Lautcode bereinigen (AdaptIpa, Art 1)" adapt --kind 1 'ma‘ma¤'
show "Rich-Text-Hülle (RussPTModify)" ptmodify --options AW 'code'
show "Unbekannte Option (RussPTModify)" ptmodify --options X 'code'
show "Name ohne Nachschlagen (getSectionNames)" section --no-lookup 'Ива́н'
show "Namensteile (getRuNameParts)" name-parts
