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

# Files that cannot be played: one precise message each, exit code 1 (never a signal), nothing
# built and nothing played. A FIFO must not block.
echo "kein Klang" > "$tmp/text.txt"
printf '\xFF\xF9\x90\x00%0400d' 0 > "$tmp/layer0.mp3"
printf 'RIFF\x30\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00\x00\x00\x00\x00\x03\x00\x18\x00data\x0c\x00\x00\x00%012d' 0 > "$tmp/bits24.wav"
mkfifo "$tmp/pipe.wav"
while IFS='|' read -r file message; do
  code=0; out=$(timeout 20 "$play" --no-play --wav "$tmp/x.wav" "$file" 2>&1) || code=$?
  [ $code -eq 1 ] || fail "$file: exit $code"
  [ "$out" = "nerq-play: „$file“$message" ] || fail "$file: $out"
  [ ! -e "$tmp/x.wav" ] || fail "$file: a WAV file was built"
done <<CASES
$tmp/missing.wav|: Datei nicht gefunden
$tmp/text.txt| ist weder eine WAV-Datei noch eine MP3-Datei (*.mp3)
$tmp/layer0.mp3|: am Anfang steht kein MP3-Rahmenkopf
$tmp/bits24.wav|: dieses WAV-Format wird nicht unterstützt (Formatkennung 1, 24 Bit, Kanäle: 1, 22050 Hz); abspielbar ist PCM mit 8 oder 16 Bit, 1 oder 2 Kanälen, 1000 bis 192000 Hz
$tmp/pipe.wav| ist keine gewöhnliche Datei
CASES
rm "$tmp/pipe.wav"

# An output file that cannot be made is an error with its reason.
if out=$("$play" --no-play --wav /no/such/dir/z.wav "$data/tone_22050_mono_32k.mp3" 2>&1); then fail "no output file, exit 0"; fi
[ "$out" = "nerq-play: kann Ausgabedatei „/no/such/dir/z.wav“ nicht öffnen: Datei oder Verzeichnis nicht gefunden" ] ||
  fail "output file message: $out"
if out=$("$play" --no-play --wav "$tmp" "$data/tone_22050_mono_32k.mp3" 2>&1); then fail "a folder as output, exit 0"; fi
[ "$out" = "nerq-play: kann Ausgabedatei „$tmp“ nicht öffnen: Ist ein Verzeichnis" ] || fail "folder output: $out"

# A device that does not exist is named, not replaced by the default one.
if out=$(SDL_AUDIODRIVER=dummy "$play" --device 7 "$data/tone_44100_mono_48k.mp3" 2>&1); then fail "device 7 accepted"; fi
grep -q "Das Wiedergabegerät 7 gibt es nicht" <<<"$out" || fail "device message: $out"

# No usable sound driver: the device message in German.
if out=$(SDL_AUDIODRIVER=keiner "$play" "$data/tone_44100_mono_48k.mp3" 2>&1); then fail "played without device"; fi
grep -q "Ihr PC ist nicht für Sound-Wiedergabe eingerichtet." <<<"$out" || fail "device message: $out"
grep -q "OpenWaveOut: zurzeit ist kein Wiedergabegerät verfügbar" <<<"$out" || fail "short message: $out"

# A wrong command line.
set +e
for call in "--bogus" "--device x a.wav" "--device" "--no-play a.wav" "--no-play --device 0 --wav o.wav a.wav"; do
  "$play" $call >/dev/null 2>&1
  [ $? -eq 2 ] || fail "usage exit code of $call"
done
echo "ok"
