#pragma once
// The MP3 codec check: sets the MP3 codec up for a test entry (44100 Hz, 48 kbit/s, mono),
// decodes the two test sounds and plays them. When that fails, the learner is told which package
// brings MP3 decoding to this machine (there is no codec driver to install here) and the check
// runs once more, its outcome ignored: the program's exit code reports the first outcome only.
#include <functional>
#include <memory>
#include <string>

#include "audio/codec.h"

namespace nerq::audio {
class TWaver;
}

namespace nerq::codeccheck {

// The lines the window shows (UTF-8).
using Memo = std::function<void(const std::string& line)>;

inline constexpr const char* kMustInstall = "mp3-Codec muss installiert werden";
inline constexpr const char* kPackageHint =
    "Unter Linux installiert Tonprob keinen Codec: MP3 dekodiert die Bibliothek libmpg123 "
    "(Debian-Paket libmpg123-0, als root: apt-get install libmpg123-0).";

// The exit codes of the program.
inline constexpr int kExitDecoded = 0;
inline constexpr int kExitNoDecoder = 4;

// The sound entry the codec is set up for.
audio::TAudioSeg testEntry();

// One check: true when both test sounds were decoded (and queued on the wave output).
// Raises what the codec raises.
bool checkCodec(audio::TWaver& waver, const Memo& memo, const audio::TCodecMP3::ConverterFactory& makeConverter);

// The whole run of the program: the check, and when it fails the hint and a second check.
// True when the first check succeeded.
bool runCodecCheck(audio::TWaver& waver, const Memo& memo,
                   const audio::TCodecMP3::ConverterFactory& makeConverter = {});

// A converter that opens but decodes nothing, as a machine without an MP3 decoder behaves; the
// program uses it when NERQ_TONPROB_NO_DECODER is set, so that the failure path can be tried.
std::unique_ptr<audio::TConverter> missingDecoder();

}  // namespace nerq::codeccheck
