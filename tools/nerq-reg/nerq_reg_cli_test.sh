#!/usr/bin/env bash
# nerq-reg end to end in a registry folder of its own: set, get, export, import into a fresh
# folder, and the exit codes.
set -uo pipefail
nerq_reg=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NERQ_REGISTRY_DIR=$work/first

source "$(dirname "$0")/../common/expect.sh"

course='/home/lena/Kurse/Russisch für Anfänger'
"$nerq_reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$course" 2>/dev/null  # warns: no such folder here
expect "set exit" 0 $?
expect "get in another spelling" "$course" "$("$nerq_reg" get 'r\Quorel.exe\Projects\Vosk_tal\Dir')"
"$nerq_reg" set 'E\Raw' $'\xff\x01a\r'
expect "bytes stored and printed exactly" "$(printf '\xff\x01a\r\n' | od -An -tx1)" "$("$nerq_reg" get 'E\Raw' | od -An -tx1)"
"$nerq_reg" set 'E\Win' --value Left --dword -- -8
expect "dword" "-8" "$("$nerq_reg" get 'E\win' --value LEFT)"
"$nerq_reg" set 'A\Note' --project Vosk_Tal --value Text $'zwei\nZeilen'
expect "multi-line text" $'zwei\nZeilen' "$("$nerq_reg" get 'A\Note' --project Vosk_Tal --value text)"
"$nerq_reg" set 'Settings' --value Size 10
expect "relative place" "10" "$("$nerq_reg" get 'Settings' --value size)"
expect "relative place lies below Software" "10" "$("$nerq_reg" get 'U\Software\Settings' --value Size)"

"$nerq_reg" set 'E\_KyrKeySel' 3
expect "selected layout read in lower case" "3" "$("$nerq_reg" get 'E\_kyrkeysel')"

"$nerq_reg" export > "$work/all.reg"
expect "export exit" 0 $?
expect "export header" "REGEDIT4" "$(head -n 1 "$work/all.reg")"
grep -q '^\[HKEY_LOCAL_MACHINE\\Software\\Nerq\\Quorel.exe\\Projects\\Vosk_Tal\\Dir\]$' "$work/all.reg"
expect "export names the full root" 0 $?
expect "export of one root" "0" "$("$nerq_reg" export HKCU | grep -c HKEY_LOCAL_MACHINE)"

export NERQ_REGISTRY_DIR=$work/second
"$nerq_reg" import "$work/all.reg"
expect "import exit" 0 $?
expect "imported path" "$course" "$("$nerq_reg" get 'R\Quorel.exe\Projects\Vosk_Tal\Dir')"
expect "imported layout" "3" "$("$nerq_reg" get 'E\_kyrkeysel')"
expect "import then export is identical" "$(cat "$work/all.reg")" "$("$nerq_reg" export)"

printf 'REGEDIT4\r\n[HKCU\\Software\\Nerq\\_KyrKeySel]\r\n@="4"\r\n[-HKEY_CURRENT_USER\\Software\\Settings]\r\n' > "$work/change.reg"
"$nerq_reg" import "$work/change.reg"
expect "import of a Windows file" "4" "$("$nerq_reg" get 'E\_KYRKEYSEL')"

"$nerq_reg" get 'Settings' --value Size >/dev/null 2>"$work/err"
expect "missing value exit" 1 $?
expect "missing value message" "nerq-reg: Kein Wert „Size“ unter HKEY_CURRENT_USER\Software\Settings" "$(cat "$work/err")"
printf '[HKCU\\X]\n' > "$work/plain.txt"
"$nerq_reg" import "$work/plain.txt" 2>/dev/null
expect "import without header exit" 1 $?
"$nerq_reg" import "$work/none.reg" 2>/dev/null
expect "import of a missing file exit" 1 $?
mkfifo "$work/fifo.reg"
timeout 20 "$nerq_reg" import "$work/fifo.reg" 2>"$work/err"
expect "import of a FIFO exit" 1 $?
expect "import of a FIFO message" "nerq-reg: Die Datei „$work/fifo.reg“ kann nicht gelesen werden: keine gewöhnliche Datei (FIFO, Gerät oder Socket)" "$(cat "$work/err")"

# The course folder: a relative path is stored absolute, a missing folder is warned about.
mkdir -p "$work/kurs"
(cd "$work" && "$nerq_reg" set 'r\quorel.exe\projects\vosk_tal\dir\' kurs 2>"$work/err")
expect "relative course folder exit" 0 $?
expect "relative course folder stored absolute" "$work/kurs" "$("$nerq_reg" get 'R\Quorel.exe\Projects\Vosk_Tal\Dir')"
expect "existing course folder no warning" "" "$(cat "$work/err")"
"$nerq_reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' /no/such/kurs 2>"$work/err"
expect "missing course folder still stored" "/no/such/kurs" "$("$nerq_reg" get 'R\Quorel.exe\Projects\Vosk_Tal\Dir')"
expect "missing course folder warned" "nerq-reg: Warnung: Der Kursordner „/no/such/kurs“ existiert nicht." "$(cat "$work/err")"
(cd "$work" && "$nerq_reg" set 'E\Other' kurs)
expect "other places stored as given" "kurs" "$("$nerq_reg" get 'E\Other')"

# A key name beginning with "-" survives the next write.
"$nerq_reg" set 'M\-kurs' /x
"$nerq_reg" set 'E\Later' 1
expect "key beginning with a dash" "/x" "$("$nerq_reg" get 'M\-kurs')"

# Lines that cannot be read: import reports them, a hive holding them is not overwritten.
printf 'REGEDIT4\n[HKCU\\Software\\Good]\n@="1"\nKaputt\n"b"="offen\n' >"$work/mixed.reg"
"$nerq_reg" import "$work/mixed.reg" 2>"$work/err"
expect "import with unreadable lines exit" 1 $?
expect "import names each skipped line" 2 "$(grep -c "mixed.reg, Zeile [45]:" "$work/err")"
expect "import applies the readable lines" "1" "$("$nerq_reg" get 'U\Software\Good')"
printf '[Software\\Nerq\\Hand]\n"Dir"="/kurs\n' >>"$NERQ_REGISTRY_DIR/user.reg"
cp "$NERQ_REGISTRY_DIR/user.reg" "$work/user.before"
"$nerq_reg" set 'E\Later' 2 2>"$work/err"
expect "write to a damaged hive exit" 1 $?
expect "write to a damaged hive names file and line" 1 "$(grep -c "user.reg, Zeile [0-9]*: .*nicht lesbar" "$work/err")"
expect "damaged hive left as it was" "" "$(cmp "$work/user.before" "$NERQ_REGISTRY_DIR/user.reg")"

"$nerq_reg" >/dev/null 2>&1;                               expect "no command" 2 $?
"$nerq_reg" frobnicate >/dev/null 2>&1;                    expect "unknown command" 2 $?
"$nerq_reg" get >/dev/null 2>&1;                           expect "get without place" 2 $?
"$nerq_reg" set 'E\X' >/dev/null 2>&1;                     expect "set without text" 2 $?
"$nerq_reg" set 'E\X' --dword zwölf >/dev/null 2>&1;       expect "dword that is no number" 2 $?
"$nerq_reg" get 'E\X' --value >/dev/null 2>&1;             expect "option without its value" 2 $?
"$nerq_reg" get 'E\X' --bogus >/dev/null 2>&1;             expect "unknown option" 2 $?
"$nerq_reg" export HKEY_USERS >/dev/null 2>&1;             expect "unknown root" 2 $?
"$nerq_reg" --help | grep -q '^Aufruf:';                   expect "help" 0 $?

[ $fails -eq 0 ]
