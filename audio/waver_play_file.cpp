/*
 * Queues a sound file for playing under `tag`, returning what `AddSegment` returns. Special files
 * are refused first, then a WAV data chunk is tried. Failing that, an MP3 probe is tried, whose
 * segment is decoded through a new `TCodecMP3`. Files that fit neither, or hold no MP3 data, raise
 * the "not playable" error.
 */
#include "audio/waver.h"

#include "audio/mpeg_frame.h"
#include "audio/sound_file_check.h"
#include "audio/wav_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

NerqError notPlayable(const std::string& fileName) {
    return NerqError(fileName + text::de("\rist nicht auffindbar, beschädigt oder keine .WAV-Datei"));
}

}  // namespace

bool TWaver::PlayFile(const std::string& fileName, int tag) {
    // A FIFO or device named as a sound file would block the reading below for ever.
    if (fileAccessProblem(fileName)) throw notPlayable(fileName);
    if (const std::optional<WavInfo> wav = findWavData(fileName); wav && isPlayableWav(*wav)) {
        // A WAV with no sound data queues nothing and returns false rather than throwing.
        if (wav->riffLength <= kWavHeaderSize || wav->dataLength <= 0) return false;
        return AddSegment(wav->bits, wav->channels, tag, nullptr, 0, wav->dataLength, wav->dataOffset, fileName,
                          wav->rate);
    }
    const std::optional<Mp3FileInfo> mp3 = probeMp3File(fileName);
    if (!mp3 || mp3->dataLength <= 0) throw notPlayable(fileName);
    // Any sound playing or queued is stopped before an MP3 file is queued.
    Stop();
    auto codec = std::make_shared<TCodecMP3>();
    const int channels = mp3->frame.channels();
    // A two-channel frame sets the codec's stereo flag; the device always gets 16-bit samples.
    codec->Setup(std::uint32_t(mp3->frame.sampleRate), mp3->frame.bitRate * 1024, channels == 2);
    return AddSegment(16, channels, tag, std::move(codec), 0, mp3->dataLength, mp3->dataOffset, fileName,
                      std::uint32_t(mp3->frame.sampleRate));
}

}  // namespace nerq::audio
