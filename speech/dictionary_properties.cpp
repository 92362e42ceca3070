/*
 * Reads the settings a talking dictionary needs from its property file. These are the sound-file
 * folder, the speaker order, and the speakers, pictures and exercise texts. PropertyFile supplies
 * the plain values. Speakers and pictures come from the file's sections through a TIni opened only
 * when the path names a regular file.
 */
#include "speech/dictionary_properties.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

#include "common/sections/ini.h"
#include "common/text/nerq_error.h"

namespace nerq::speech {
namespace {

// An empty path becomes "/".
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Each character is upper-cased before the comparison, so "%selfdir%" matches as well; the
// constant itself contains no lower-case letters.
bool isSelfDir(std::string_view value) {
    static constexpr std::string_view kSelfDir = "%SELFDIR%";
    if (value.size() != kSelfDir.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(value[i])) != kSelfDir[i]) return false;
    return true;
}

// Each line of [Speakers] as the section file gives it, converted to CP1251.
std::vector<std::string> readSpeakers(sections::TIni& ini) {
    std::vector<std::string> speakers;
    for (const auto& line : ini.readSection("Speakers", false)) speakers.push_back(ansiFromPropertyText(line));
    return speakers;
}

std::array<std::string, kPictureCount> readPictures(sections::TIni& ini) {
    std::array<std::string, kPictureCount> pictures;
    for (std::size_t i = 0; i < kPictureCount; ++i) {
        // Keys are single characters: index 0 reads key "0", and the last index reads key "z". A
        // missing key gives an empty picture.
        const char key[2] = {static_cast<char>(kFirstPictureChar + static_cast<char>(i)), '\0'};
        pictures[i] = ini.readString("SpkPict", key, "");
    }
    return pictures;
}

}  // namespace

// With no RSOPath, or with "%SELFDIR%", the index files' folder is used; "/d/x" then becomes
// "/d/x/".
std::string readRsoPath(const PropertyFile& file, const std::string& aixPath) {
    const std::string value = file.readString("File", "RSOPath", aixPath);
    return withSlash(isSelfDir(value) ? aixPath : value);
}

// "3 12 x 5" gives {3, 12}. A doubled blank yields an empty token, which from_chars rejects, so
// parsing stops there. On the last token, `pos` passes the end and the loop exits.
TSpeakerOrder parseSpeakerOrder(std::string_view value) {
    TSpeakerOrder order;
    std::size_t pos = 0;
    while (pos < value.size() && order.size() < kMaxSpeakerOrder) {
        const std::size_t end = std::min(value.find(' ', pos), value.size());
        unsigned number = 0;
        const auto [ptr, error] = std::from_chars(value.data() + pos, value.data() + end, number);
        if (error != std::errc() || ptr != value.data() + end || number > 255) break;
        order.push_back(static_cast<std::uint8_t>(number));
        pos = end + 1;
    }
    return order;
}

TSpeakerOrder readSpeakerOrder(const PropertyFile& file, const TSpeakerOrder& current) {
    // A default the file cannot hold tells a missing key apart from an empty value. An empty value
    // still gives an empty order instead of `current`.
    static constexpr std::string_view kMissing = "\x01";  // no value a section file keeps
    const std::string value = file.readString("SpkPict", "Order", kMissing);
    return value == kMissing ? current : parseSpeakerOrder(value);
}

DictionaryTexts readDictionaryTexts(const PropertyFile& file) {
    DictionaryTexts texts;
    std::error_code error;
    try {
        // The error_code overload reports a missing or unreadable path through `error` instead of
        // throwing.
        if (!file.path().empty() && std::filesystem::is_regular_file(file.path(), error)) {
            sections::TIni ini(file.path());
            texts.speakers = readSpeakers(ini);
            texts.pictures = readPictures(ini);
        }
    } catch (const NerqError&) {
        // An unreadable property file leaves the speakers unknown, without a message.
    }
    // These three values are read whether or not the section file could be opened.
    texts.predef = file.readText("Exercises", "Predef", "");
    texts.feedback = file.readString("Cori", "Feedback", "");
    texts.e = file.readString("Cori", "E", "");
    return texts;
}

}  // namespace nerq::speech
