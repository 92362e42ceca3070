/*
 * Turns a WAV or MP3 file into a SoundSource. The extension picks the parser, and the sound bytes
 * are cut from the file at the offset and length the probe reports. The entry fields come from the
 * MP3 frame or from the converted PCM. Both paths end in checkPlayable, so a source that
 * unplayableReason rejects is never returned, and each failure is a NerqError naming the file.
 */
#include "speech/sound_source.h"

#include <algorithm>
#include <limits>

#include "audio/mpeg_frame.h"
#include "audio/wav_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "speech/index_file.h"
#include "speech/pcm_conversion.h"
#include "speech/playable_entry.h"

namespace nerq::speech {
namespace {

// Accepts 1 to 65535, the range of the entry's 16-bit rate; 70000 would otherwise wrap to 4464.
std::uint16_t entryRate(long rate, const std::string& path) {
    if (rate <= 0 || rate > std::numeric_limits<std::uint16_t>::max())
        throw NerqError("\"" + path + "\": Abtastrate " + std::to_string(rate) +
                        " passt nicht in den Eintrag");
    return static_cast<std::uint16_t>(rate);
}

// 48 kbit/s is stored as format 64, while 32 and 192 are stored as themselves; any other bit rate
// throws.
std::uint8_t formatOfBitRate(int kbits, const std::string& path) {
    switch (kbits) {
        case 32: return 32;
        case 48: return 64;
        case 192: return 192;
        default:
            throw NerqError("\"" + path + "\": Bitrate " + std::to_string(kbits) +
                            text::de(" kbit/s wird nicht unterstützt (nur 32, 48, 192)"));
    }
}

// A negative offset or length, or an offset past the end, throws; a length running past the end is
// cut by substr to what the file holds.
std::string slice(const std::string& path, std::int64_t offset, std::int64_t length) {
    const std::string all = readWholeFile(path);
    const auto from = static_cast<std::size_t>(offset);
    if (offset < 0 || length < 0 || from > all.size())
        throw NerqError("\"" + path + text::de("\": Sounddaten liegen außerhalb der Datei"));
    return all.substr(from, static_cast<std::size_t>(length));
}

// The same rules as for the entries of existing dictionaries; MP3 frames cannot be converted.
void checkPlayable(const SoundSource& source, const std::string& path) {
    audio::TAudioSeg entry;
    // stop tells only whether there are bytes: 0 for none and 1 otherwise, whatever the real
    // length.
    entry.stop = std::uint32_t(std::min<std::size_t>(source.bytes.size(), 1));
    entry.sampleRate = source.sampleRate;
    entry.format = source.format;
    entry.soundFlags = source.soundFlags;
    if (const std::string reason = unplayableReason(entry); !reason.empty())
        throw NerqError(text::de("\"" + path + "\": " + reason));
}

// soundFlags always has bit 0 and adds 8 for two channels, so stereo gives 9 and mono gives 1.
SoundSource fromMp3(const std::string& path, const audio::Mp3FileInfo& mp3) {
    SoundSource source;
    source.bytes = slice(path, mp3.dataOffset, mp3.dataLength);
    source.sampleRate = entryRate(mp3.frame.sampleRate, path);
    source.format = formatOfBitRate(mp3.frame.bitRate, path);
    // MP3 decodes to 16-bit samples.
    source.soundFlags = static_cast<std::uint8_t>(1 | (mp3.frame.channels() == 2 ? 8 : 0));
    checkPlayable(source, path);
    return source;
}

SoundSource fromWav(const std::string& path, const audio::WavInfo& wav) {
    if (!audio::isPlayableWav(wav))
        throw NerqError("\"" + path + "\": nur PCM mit 8 oder 16 Bit, mono oder stereo");
    const PcmSound converted = toDictionaryPcm(
        {slice(path, wav.dataOffset, wav.dataLength), int(wav.channels), int(wav.bits), std::uint32_t(wav.rate)});
    // The rate and the 16-bit flag describe the converted bytes, not the file; format stays 0, the
    // PCM code.
    SoundSource source;
    source.bytes = converted.bytes;
    source.sampleRate = entryRate(static_cast<long>(converted.rate), path);
    source.soundFlags = static_cast<std::uint8_t>(converted.bits == 16 ? 1 : 0);
    checkPlayable(source, path);
    return source;
}

}  // namespace

SoundSource loadSoundSource(const std::string& path) {
    if (audio::hasMp3Extension(path)) {
        const auto mp3 = audio::probeMp3File(path);
        if (!mp3 || mp3->frame.layer != 3) throw NerqError("\"" + path + "\" ist keine lesbare MP3-Datei");
        return fromMp3(path, *mp3);
    }
    const auto wav = audio::findWavData(path);
    if (!wav) throw NerqError("\"" + path + "\" ist keine lesbare WAV-Datei");
    return fromWav(path, *wav);
}

}  // namespace nerq::speech
