#pragma once
// Why a sound file cannot be played, said precisely: the wave output only knows that a file is
// "not findable, damaged or no WAV file", which leaves the user guessing.
#include <optional>
#include <string>

namespace nerq::audio {

// One German sentence (UTF-8, naming the file) for the first problem found, nothing for a file
// the wave output can play: missing; a folder or other file that is no plain file (never
// opened for reading, so a FIFO cannot block); unreadable, with the reason; neither WAV nor
// MP3; a WAV file in a sample format the output cannot play, or without sound; an MP3 file
// whose frame header is damaged or whose format is outside the table of MP3 formats.
std::optional<std::string> soundFileProblem(const std::string& fileName);

// The first three of those: missing, no plain file, unreadable. Reading a file that passes
// cannot block.
std::optional<std::string> fileAccessProblem(const std::string& fileName);

}  // namespace nerq::audio
