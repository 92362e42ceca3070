/*
 * Opens a WAV file as a stream, builds its envelope pyramid and sound span, and hands the result
 * out only when the file signature taken before reading still matches afterwards.
 */
#include "wavecompare/loaded_sound.h"

#include "wavecompare/open_wav_stream.h"
#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {
namespace {

std::unique_ptr<LoadedSound> ready(std::unique_ptr<TSampleStreamWav> stream, const FileSignature& signature) {
    auto sound = std::make_unique<LoadedSound>();
    // The pyramid and span are taken from the stream before it is moved into the sound, because
    // the local pointer is empty after the move.
    sound->pyramid = std::make_unique<EnvelopePyramid>(*stream);
    sound->span = findSoundSpan(*stream, *sound->pyramid);
    sound->stream = std::move(stream);
    sound->signature = signature;
    return sound;
}

}  // namespace

LoadResult loadSound(const std::string& fileName) {
    LoadResult result;
    result.signature = fileSignature(fileName);
    OpenedWav opened = openWavStream(fileName);
    if (!opened.stream) {
        result.problem = opened.problem;
        return result;
    }
    auto sound = ready(std::move(opened.stream), result.signature);
    // The built sound is dropped here, which leaves both sound and problem empty.
    if (!(fileSignature(fileName) == result.signature)) return result;  // changed while read: later
    result.sound = std::move(sound);
    return result;
}

std::unique_ptr<LoadedSound> flatSound() {
    // Two points of 8-bit silence: the line lies on zero.
    return ready(std::make_unique<TSampleStreamBuf>(kFormat8Mono, 44100, std::vector<unsigned char>{128, 128}), {});
}

}  // namespace nerq::wavecompare
