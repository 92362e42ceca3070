#!/usr/bin/env bash
# nerq-play end to end: building a WAV file, playing on SDL's disk driver, and the German
# messages for a file that cannot be played and for a machine without a sound device.
set -euo pipefail
play="$1"
data="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Building only: the decoded MP3 (40 frames of 576 samples after the first frame's header).
"$play" --no-play --wav "$tmp/out.wav" "$data/tone_22050_mono_32k.mp3" || fail "building"
size=$(stat -c %s "$tmp/out.wav")
[ "$size" -eq $((44 + 40 * 576 * 2)) ] || fail "WAV size $size"
[ "$(head -c 4 "$tmp/out.wav")" = RIFF ] || fail "no RIFF header"
ls -A "$tmp" | grep -qv '^out.wav$' && fail "work files left behind"

# One WAV file holds one format: files of different rates are refused, and nothing is built.
if out=$("$play" --no-play --wav "$tmp/mixed.wav" "$data/tone_22050_mono_32k.mp3" "$data/tone_44100_mono_48k.mp3" 2>&1)
then fail "built a WAV of two formats"; fi
grep -q "verschiedene Klangformate" <<<"$out" || fail "mixed-format message: $out"
[ ! -e "$tmp/mixed.wav" ] || fail "a mixed-format WAV was written"

# Playing through SDL's disk driver.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/disk.raw" SDL_DISKAUDIODELAY=1 \
  "$play" "$data/tone_44100_mono_48k.mp3" "$data/tone_22050_stereo_56k.mp3" || fail "playing"
[ -s "$tmp/disk.raw" ] || fail "nothing played"

# A file that is not a sound file: the message, and exit code 1.
echo "kein Klang" > "$tmp/text.txt"
if out=$("$play" --no-play --wav "$tmp/x.wav" "$tmp/text.txt" 2>&1); then fail "accepted a text file"; fi
grep -q "ist nicht auffindbar, beschädigt oder keine .WAV-Datei" <<<"$out" || fail "message: $out"

# An MP3 whose frame header has the reserved layer bits 00 (it ended the program by a signal),
# and a FIFO in place of a sound file (it blocked for ever): the message, and exit code 1.
printf '\xFF\xF9\x30\xC4%0996d' 0 > "$tmp/layer0.mp3"
mkfifo "$tmp/fifo.wav"
for bad in layer0.mp3 fifo.wav; do
  set +e
  out=$(timeout 20 "$play" --no-play --wav "$tmp/y.wav" "$tmp/$bad" 2>&1)
  code=$?
  set -e
  [ $code -eq 1 ] || fail "$bad: exit code $code: $out"
  grep -q "ist nicht auffindbar, beschädigt oder keine .WAV-Datei" <<<"$out" || fail "$bad: message: $out"
done

# No usable sound driver: the device message in German.
if out=$(SDL_AUDIODRIVER=keiner "$play" "$data/tone_44100_mono_48k.mp3" 2>&1); then fail "played without device"; fi
grep -q "Ihr PC ist nicht für Sound-Wiedergabe eingerichtet." <<<"$out" || fail "device message: $out"
grep -q "OpenWaveOut: zurzeit ist kein Wiedergabegerät verfügbar" <<<"$out" || fail "short message: $out"

# A wrong command line.
set +e
"$play" --bogus >/dev/null 2>&1
[ $? -eq 2 ] || fail "usage exit code"
echo "ok"
