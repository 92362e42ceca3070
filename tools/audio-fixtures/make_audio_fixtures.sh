#!/usr/bin/env bash
# Makes the small MP3 fixtures of the audio tests (needs sox and lame). The sounds are sine
# tones, so a decoded buffer can be checked for level as well as length. Run it again only
# when a fixture is to change; the results are committed in audio/testdata/.
set -euo pipefail
out="$(cd "$(dirname "$0")/../../audio/testdata" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# tone RATE CHANNELS SECONDS FILE: a 440 Hz sine at half scale, 16-bit PCM
tone() { sox -n -r "$1" -c "$2" -b 16 "$tmp/$4" synth "$3" sine 440 vol 0.5; }

tone 22050 1 1.0 t22m.wav
tone 44100 1 0.5 t44m.wav
tone 22050 2 0.5 t22s.wav

# Raw frames without the encoder's info frame, as the talking dictionaries store them.
lame --quiet -t --cbr -b 32 -m m --resample 22.05 "$tmp/t22m.wav" "$out/tone_22050_mono_32k.mp3"
lame --quiet -t --cbr -b 48 -m m --resample 44.1 "$tmp/t44m.wav" "$out/tone_44100_mono_48k.mp3"
lame --quiet -t --cbr -b 56 -m j --resample 22.05 "$tmp/t22s.wav" "$out/tone_22050_stereo_56k.mp3"
# With the info frame (this lame writes it only when it resamples, here to 32000 Hz): a
# gapless decoder gives back exactly the 16000 samples of the half second.
lame --quiet -b 48 -m m "$tmp/t44m.wav" "$out/tone_32000_mono_48k_info.mp3"
ls -l "$out"
