/*
 * Checks a file step by step: access, WAV header, a format that can be drawn, then a data length
 * not below the header's. It returns a German message for the first failing step, or else a file
 * stream over the data bytes.
 */
#include "wavecompare/open_wav_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include "audio/bytes.h"
#include "audio/sound_file_check.h"
#include "audio/wav_file.h"
#include "common/stream/regular_file.h"
#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {
namespace {

// Puts the file name between the two fixed byte sequences shown, as the messages built here begin.
std::string quoted(const std::string& fileName) { return "\xE2\x80\x9E" + fileName + "\xE2\x80\x9C"; }

// The data length the header states, before it was cut to the end of the file.
std::int64_t statedDataLength(const std::string& fileName, const audio::WavInfo& info) {
    // Reads the four bytes just before the data offset as a little-endian length. When the file
    // cannot be opened or read, it falls back to the found length, so the check in openWavStream
    // then passes.
    int error = 0;
    const int fd = stream::openRegularFile(fileName, error);
    if (fd < 0) return info.dataLength;
    char length[4];
    const bool read = ::pread(fd, length, 4, off_t(info.dataOffset - 4)) == 4;
    ::close(fd);
    return read ? std::int64_t(audio::readLe32(length)) : info.dataLength;
}

}  // namespace

OpenedWav openWavStream(const std::string& fileName) {
    if (auto problem = audio::fileAccessProblem(fileName)) return {nullptr, *problem};
    const auto info = audio::findWavData(fileName);
    if (!info) return {nullptr, quoted(fileName) + " ist keine WAV-Datei oder ihr Kopf ist besch\xC3\xA4" "digt."};
    if (!audio::isPlayableWav(*info))
        return {nullptr, quoted(fileName) + ": dieses Sample-Format kann nicht gezeigt werden (" +
                             std::to_string(info->channels) + " Kan\xC3\xA4le, " + std::to_string(info->bits) +
                             " Bit, " + std::to_string(info->rate) + " Hz)."};
    const std::int64_t stated = statedDataLength(fileName, *info);
    // Only a stated length larger than the found one is refused.
    if (stated > info->dataLength)
        return {nullptr, quoted(fileName) + " ist unvollst\xC3\xA4ndig: der Kopf nennt " + std::to_string(stated) +
                             " Bytes Sounddaten, die Datei enth\xC3\xA4lt " + std::to_string(info->dataLength) + "."};
    auto stream = std::make_unique<TSampleStreamFile>(formatIndexFor(info->channels, info->bits), info->rate,
                                                      info->dataLength, info->dataOffset, fileName);
    return {std::move(stream), ""};
}

}  // namespace nerq::wavecompare
