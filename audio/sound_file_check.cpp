/*
 * Works out the first reason a sound file cannot be played and states it as one German sentence
 * that names the file. fileAccessProblem opens the file as a regular file and turns a failure code
 * into a message. soundFileProblem runs that check first, then tries to read the file as RIFF/WAVE
 * with findWavData, then falls back to the .mp3 extension, and each kind has its own checker. A
 * file that passes the access check is closed at once, and the later checks work from the file
 * name.
 */
#include "audio/sound_file_check.h"

#include <unistd.h>

#include <cerrno>

#include "audio/mpeg_frame.h"
#include "audio/wav_file.h"
#include "audio/wave_formats.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

// Every message starts with the name in German low and high quotation marks, and the tests build
// their expected text the same way.
std::string named(const std::string& fileName) { return "„" + fileName + "“"; }

}  // namespace

// The check opens without blocking and never reads.
std::optional<std::string> fileAccessProblem(const std::string& fileName) {
    int error = 0;
    // Success depends only on a non-negative descriptor; error is read only when the open fails.
    const int fd = stream::openRegularFile(fileName, error);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // Three failure codes have their own wording. Any other code uses fileErrorText's text,
    // converted for display from code page 1252 to UTF-8.
    switch (error) {
        case ENOENT: return named(fileName) + ": Datei nicht gefunden";
        case EISDIR: return named(fileName) + " ist ein Verzeichnis, keine Sound-Datei";
        // kNotRegularFile is compared in the same switch as the errno values, so openRegularFile
        // must report it through the same error variable.
        case stream::kNotRegularFile: return named(fileName) + " ist keine gewöhnliche Datei";
        default:
            return named(fileName) + " kann nicht gelesen werden: " +
                   text::toDisplayUtf8(stream::fileErrorText(error), text::CodePage::Western1252);
    }
}

namespace {

std::optional<std::string> wavProblem(const std::string& fileName, const WavInfo& wav) {
    // The format is judged before the length, so a file that has an unplayable format and no
    // samples reports the format. The message lists the tag, bits, channels and rate read from the
    // fmt chunk.
    if (!isPlayableWav(wav)) {
        return named(fileName) + ": dieses WAV-Format wird nicht unterstützt (Formatkennung " +
               std::to_string(wav.formatTag) + ", " + std::to_string(wav.bits) + " Bit, Kanäle: " +
               std::to_string(wav.channels) + ", " + std::to_string(wav.rate) +
               " Hz); abspielbar ist PCM mit 8 oder 16 Bit, 1 oder 2 Kanälen, 1000 bis 192000 Hz";
    }
    // A RIFF length no larger than the 44-byte header counts as no sound. So does a data length of
    // zero, which findWavData also gives when it finds no data chunk at all.
    if (wav.riffLength <= kWavHeaderSize || wav.dataLength <= 0) return named(fileName) + " enthält keine Klangdaten";
    return std::nullopt;
}

std::optional<std::string> mp3Problem(const std::string& fileName) {
    // A header with the reserved layer bits 00 counts as no header at all.
    const std::optional<Mp3FileInfo> mp3 = probeMp3File(fileName);
    if (!mp3 || mp3->dataLength <= 0) return named(fileName) + " ist zu kurz für eine MP3-Datei";
    // A probe that finds a data range but no valid frame header leaves a default frame with sample
    // rate 0.
    if (mp3->frame.sampleRate == 0) return named(fileName) + ": am Anfang steht kein MP3-Rahmenkopf";
    try {
        // Only the exception matters here. The format is built just to learn whether this rate,
        // bit rate (kbit/s times 1024) and channel count are in the table.
        getMP3FormatEx(std::uint32_t(mp3->frame.sampleRate), mp3->frame.bitRate * 1024, mp3->frame.channels() == 2);
    } catch (const NerqError& error) {
        return named(fileName) + ": dieses MP3-Format ist nicht vorgesehen (" +
               text::toDisplayUtf8(error.what(), text::CodePage::Western1252) + ")";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> soundFileProblem(const std::string& fileName) {
    if (auto problem = fileAccessProblem(fileName)) return problem;
    if (const std::optional<WavInfo> wav = findWavData(fileName)) return wavProblem(fileName, *wav);
    // The extension is consulted only for files that are not RIFF/WAVE, so a WAV file named .mp3
    // still gets the WAV checks.
    if (hasMp3Extension(fileName)) return mp3Problem(fileName);
    return named(fileName) + " ist weder eine WAV-Datei noch eine MP3-Datei (*.mp3)";
}

}  // namespace nerq::audio
