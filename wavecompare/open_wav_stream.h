#pragma once
// Opening a WAV file as a sample stream, with a precise German reason (UTF-8) when it cannot be
// shown: missing, a folder or other non-file, unreadable, no WAV file, a sample format that has
// no picture, or shorter than its header says.
#include <memory>
#include <string>

#include "wavecompare/sample_stream_file.h"

namespace nerq::wavecompare {

struct OpenedWav {
    std::unique_ptr<TSampleStreamFile> stream;  // none when `problem` says why
    std::string problem;
};

// Raises NerqError "Extension <ext> nicht unterstützt." for a valid WAV file with another
// extension than .WAV or .RSO.
OpenedWav openWavStream(const std::string& fileName);

}  // namespace nerq::wavecompare
