#pragma once
// A recording made ready for the views: its stream, its pyramid and where its sound lies. A file
// that changes while it is being read is not taken: what was read may be half old, half new.
#include <memory>
#include <string>

#include "wavecompare/envelope_pyramid.h"
#include "wavecompare/file_signature.h"
#include "wavecompare/sample_stream.h"
#include "wavecompare/sound_span.h"

namespace nerq::wavecompare {

struct LoadedSound {
    std::unique_ptr<TSampleStreamWav> stream;
    std::unique_ptr<EnvelopePyramid> pyramid;
    SoundSpan span;
    FileSignature signature;  // the file as it was read
};

struct LoadResult {
    std::unique_ptr<LoadedSound> sound;  // none: `problem` says why, or the file changed meanwhile
    std::string problem;                 // UTF-8; empty when the file only changed while read
    FileSignature signature;             // as seen before reading
};

// Raises NerqError for a valid WAV file whose extension the streams do not read.
LoadResult loadSound(const std::string& fileName);

// The flat curve of two points shown for an own recording that does not exist.
std::unique_ptr<LoadedSound> flatSound();

}  // namespace nerq::wavecompare
