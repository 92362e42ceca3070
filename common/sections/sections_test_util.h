#pragma once
// Test support for the section readers: fixture files written from UTF-8 text into a temporary
// folder (Cyrillic as CP1251, which is what the readers see) and the message recorder.
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "common/text/text_test_util.h"

namespace nerq::sections::testing {

using text::testing::cp;
using text::testing::u8;

using env::RecordedMessages;

// A temporary folder whose fixture files are given in UTF-8 and stored in CP1251.
class Fixtures {
public:
    std::string write(std::string_view name, std::string_view utf8) const {
        return folder.write(name, cp(utf8));
    }
    std::string writeBytes(std::string_view name, std::string_view bytes) const {
        return folder.write(name, bytes);
    }
    std::string path(std::string_view name) const { return folder.path(name); }
    // Gives the file a modification time the packed file time tells apart from others.
    static void setTime(const std::string& file, int minute) {
        stream::setModificationTime(file, stream::localTime(2023, 5, 17, 12, minute, 0));
    }

    stream::TestFolder folder;
};

// Section names in CP1251 of the kinds the comparison treats apart: letters in both cases, ё,
// stress marks, glosses, punctuation, Latin letters and digits. Every other name is a near copy
// of an earlier one, so that many share eight first-level letters and more, or are equal.
inline std::vector<std::string> randomNames(unsigned seed, std::size_t count) {
    static const std::vector<std::string> pieces = {
        cp("а"), cp("е"), cp("ё"), cp("и"), cp("к"), cp("л"), cp("н"), cp("о"), cp("р"), cp("я"),
        cp("А"), cp("Е"), cp("Ё"), cp("И"), cp("К"), cp("Я"), "\\acu ", "\\gra ", "\\dot ", " ",
        "-", " (2)", cp("(ст.)"), "a", "B", "7", "\\cchs0 ", "'", ".", "\xF0"};
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::vector<std::string> names;
    while (names.size() < count) {
        const bool nearCopy = !names.empty() && pick(2) == 0;
        std::string name = nearCopy ? names[pick(names.size())] : std::string();
        for (std::size_t more = pick(nearCopy ? 4 : 14); more > 0; --more) name += pieces[pick(pieces.size())];
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace nerq::sections::testing
