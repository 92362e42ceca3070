#!/usr/bin/env bash
# Writes a keyboard layout file (five tables of 256 bytes) for trying an exercise before the
# keyboard layout tool exists: every table types Russian by sound on a German keyboard
# (a → а, w → ш, q → я, ö → э, ü → ю, ä → ж, ^ → ё, # → ь, + → ъ, ß → щ …).
#   demo_layout.sh OUT.klo
set -euo pipefail
out="$1"
# German key (CP1252) and Russian letter (CP1251), small then capital, as hexadecimal bytes.
pairs="61:e0 62:e1 76:e2 67:e3 64:e4 65:e5 e4:e6 7a:e7 69:e8 6a:e9 6b:ea 6c:eb 6d:ec 6e:ed 6f:ee 70:ef
72:f0 73:f1 74:f2 75:f3 66:f4 68:f5 63:f6 78:f7 77:f8 df:f9 2b:fa 79:fb 23:fc f6:fd fc:fe 71:ff 5e:b8
41:c0 42:c1 56:c2 47:c3 44:c4 45:c5 c4:c6 5a:c7 49:c8 4a:c9 4b:ca 4c:cb 4d:cc 4e:cd 4f:ce 50:cf
52:d0 53:d1 54:d2 55:d3 46:d4 48:d5 43:d6 58:d7 57:d8 3f:d9 2a:da 59:db 27:dc d6:dd dc:de 51:df b0:a8"
head -c 1280 /dev/zero >"$out.tmp"
for table in 0 1 2 3 4; do
  for pair in $pairs; do
    printf "\\x${pair#*:}" | dd of="$out.tmp" bs=1 seek=$((table * 256 + 16#${pair%%:*})) conv=notrunc status=none
  done
done
mv "$out.tmp" "$out"
