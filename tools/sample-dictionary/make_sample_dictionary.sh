#!/usr/bin/env bash
# Records the sample course's talking dictionary with espeak-ng, brings the recordings to the
# rates and formats of the dictionary entries with sox and lame, and builds it with nerq-dict
# into samples/course/WB/ (RUSSWB??.AIX, RUSSWB00.rso, RUSSWB.ini). The results are committed;
# run this again only when words.tsv changes.
#   make_sample_dictionary.sh [NERQ-DICT]   (default: build/bin/nerq-dict)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
dict="${1:-$root/build/bin/nerq-dict}"
out="$root/samples/course/WB"
name=RUSSWB

missing=()
for tool in espeak-ng sox lame; do command -v "$tool" >/dev/null || missing+=("$tool"); done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq && $sudo apt-get install -y -qq "${missing[@]}"
fi
[ -x "$dict" ] || { echo "nerq-dict fehlt: $dict (erst bauen)" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Silence at both ends is cut, so that words follow each other without gaps.
trim=(silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse)

# record VOICE TEXT WAV: the spoken text at espeak-ng's own rate
record() {
  if [ "$1" = tone ]; then sox -n -r 22050 -c 1 -b 16 "$3" synth 0.12 sine 880 vol 0.3
  else espeak-ng -v "$1" -s 150 -w "$3" "$2"; fi
}

# convert FORMAT IN OUT-STEM: prints the file made
convert() {
  case "$1" in
    pcm16)  sox "$2" -r 22050 -b 16 -c 1 "$3.wav" "${trim[@]}"; echo "$3.wav" ;;
    pcm8)   sox "$2" -r 11025 -b 8 -e unsigned-integer -c 1 "$3.wav" "${trim[@]}"; echo "$3.wav" ;;
    mp3)    sox "$2" -r 22050 -b 16 -c 1 "$3-trim.wav" "${trim[@]}"
            lame --quiet -t --cbr -b 32 -m m --resample 22.05 "$3-trim.wav" "$3.mp3"; echo "$3.mp3" ;;
    *) echo "unbekanntes Format: $1" >&2; exit 1 ;;
  esac
}

list="$tmp/list.tsv"
: >"$list"
n=0
while IFS=$'\t' read -r key charset speaker voice format text; do
  [[ -z "$key" || "$key" == \#* ]] && continue
  n=$((n + 1))
  record "$voice" "$text" "$tmp/raw$n.wav"
  file="$(convert "$format" "$tmp/raw$n.wav" "$tmp/w$n")"
  printf '%s\t%s\t%s\t%s\n' "$key" "$charset" "$speaker" "$(basename "$file")" >>"$list"
done <"$here/words.tsv"

# Built aside, so that a failed build leaves the committed dictionary as it is; then the old
# index and sound files make way, so that the sound file keeps the code 00.
"$dict" build --name "$name" --out "$tmp/wb" "$list"
mkdir -p "$out"
rm -f "$out/$name"??.AIX "$out/$name"??.rso
cp "$tmp/wb/$name"* "$out/"
cp "$here/$name.ini" "$out/$name.ini"
"$dict" check "$out/$name??.AIX"
du -sh "$out"
