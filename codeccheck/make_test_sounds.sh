#!/usr/bin/env bash
# Makes the codec check's two test sounds (needs sox and lame, installed when missing): raw
# MPEG-1 Layer III frames, 48 kbit/s, 44100 Hz, mono, without the encoder's info frame; a short
# rising two-tone chime of 30 frames and a longer one of 60 frames. Run it again only when a
# sound is to change; the results are committed in codeccheck/sounds/ and compiled into tonprob.
set -euo pipefail
out="$(cd "$(dirname "$0")/sounds" && pwd)"
command -v sox >/dev/null && command -v lame >/dev/null || apt-get install -y sox lame
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# chime SECONDS LOW HIGH FILE: two sine tones one after the other, faded in and out
chime() {
  local half
  half=$(awk -v s="$1" 'BEGIN { printf "%.3f", s / 2 }')
  sox -n -r 44100 -c 1 -b 16 "$tmp/a.wav" synth "$half" sine "$2" vol 0.4 fade 0.02 "$half" 0.05
  sox -n -r 44100 -c 1 -b 16 "$tmp/b.wav" synth "$half" sine "$3" vol 0.4 fade 0.02 "$half" 0.1
  sox "$tmp/a.wav" "$tmp/b.wav" "$tmp/$4.wav"
  lame --quiet -t --cbr -b 48 -m m --resample 44.1 "$tmp/$4.wav" "$out/$4.mp3"  # else lame picks 32 kHz
}

# 30 and 60 frames of 1152 samples: 0.78 and 1.57 seconds (the encoder adds its delay).
chime 0.75 660 880 test1
chime 1.52 440 660 test2
ls -l "$out"
