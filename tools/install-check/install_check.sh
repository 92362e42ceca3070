#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, checks that every part a user or a program needs
# is there, and builds and runs a C program against the installed library with pkg-config.
#   install_check.sh CMAKE BUILD-DIR CC
set -euo pipefail
cmake="$1" build="$2" cc="$3"
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FEHLER: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/lingtor bin/nerq-reg bin/nerq-say bin/nerq-play bin/nerq-dict bin/quorel-host bin/vokara \
            include/lingtor.h \
            share/dbus-1/interfaces/org.nerq.dde.Conversation1.xml share/dbus-1/interfaces/org.nerq.Window1.xml \
            share/applications/org.nerq.Vokara.desktop \
            share/nerq/course/GR/JWL/ProKlit.txt share/nerq/course/GR/JWL/NAME.DAT \
            share/nerq/course/WB/RUSSWB.ini share/nerq/course/WB/RUSSWB00.rso; do
  [ -e "$prefix/$file" ] || fail "$file wurde nicht installiert"
done
pc="$(find "$prefix" -name lingtor.pc)"
[ -n "$pc" ] || fail "lingtor.pc wurde nicht installiert"
libdir="$(dirname "$(dirname "$pc")")"
[ -e "$libdir/liblingtor.so" ] || fail "liblingtor.so liegt nicht neben pkgconfig/lingtor.pc"
grep -q '^Exec=vokara' "$prefix/share/applications/org.nerq.Vokara.desktop" || fail "Desktop-Datei startet vokara nicht"

flags="$(PKG_CONFIG_PATH="$(dirname "$pc")" pkg-config --cflags --libs lingtor)"
# shellcheck disable=SC2086  # the flags are words
"$cc" -Wall -Werror -o "$prefix/client" "$here/lingtor_client.c" $flags

# The installed sample course, registered as a user would register it.
export NERQ_REGISTRY_DIR="$prefix/registry"
"$prefix/bin/nerq-reg" set 'R\Quorel.exe\Projects\Vosk_Tal\Dir' "$prefix/share/nerq/course"
out="$(LD_LIBRARY_PATH="$libdir" "$prefix/client")"
expected="$(printf 'd\\acu Om\n1 \xC8\xE2\xE0\xED')"
[ "$out" = "$expected" ] || fail "das Programm gegen die installierte Bibliothek gab $(printf '%q' "$out") statt $(printf '%q' "$expected")"
echo "installiert und mit pkg-config gebaut: $flags"
