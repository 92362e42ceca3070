#pragma once
// What opening a talking dictionary takes from its property file: the second sound folder, the
// IPA prefix size, the speakers and their pictures, the speaker order and the exercise texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "speech/property_file.h"

namespace nerq::speech {

using TSpeakerOrder = std::vector<std::uint8_t>;

inline constexpr char kFirstPictureChar = '0';  // speaker pictures are keyed "0" to "z"
inline constexpr std::size_t kPictureCount = 'z' - '0' + 1;
inline constexpr std::size_t kMaxSpeakerOrder = 200;

struct DictionaryTexts {
    std::vector<std::string> speakers;  // CP1251
    std::array<std::string, kPictureCount> pictures;
    std::string predef;  // CP1251
    std::string feedback;
    std::string e;
};

// [File] RSOPath: "%SELFDIR%" in any case stands for aixPath; always ends in '/'.
std::string readRsoPath(const PropertyFile& file, const std::string& aixPath);

// The decimal numbers of an "Order" value, separated by blanks, up to the first that is no
// number from 0 to 255, at most 200 of them.
TSpeakerOrder parseSpeakerOrder(std::string_view value);

// [SpkPict] Order, or `current` when the key is missing.
TSpeakerOrder readSpeakerOrder(const PropertyFile& file, const TSpeakerOrder& current);

// Speakers, pictures, Predef, Feedback and E; the speakers and pictures stay empty when the
// file cannot be read.
DictionaryTexts readDictionaryTexts(const PropertyFile& file);

}  // namespace nerq::speech
