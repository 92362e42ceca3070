// Random code strings through every renderer. Overruns are caught by the sanitizer build; here
// the properties that must hold for any input are checked. The seed is fixed, so a failure is
// reproducible.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "common/text/codepage.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/unicode_ipa.h"

namespace nerq::transcription {
namespace {

constexpr int kRounds = 20'000;
constexpr std::uint32_t kSeed = 0xC0DE1251u;

// Codes and signs the renderers treat specially, so that their combinations are really met.
constexpr std::string_view kFavoured =
    "'`;:()/ []{}\\@01H-AIiEeOU9&$?bdtnlrjJ1S7sz"
    "\x85\x86\x91\x97\x99\xA3\xA4\xAB\xBB\xBE\xBF\xC2\xC8\xCB\xCC\xCD\xCE\xCF\xD2\xD3\xD4\xD5\xD6"
    "\xDC\xDE\xE3\xE4\xE9\xEC\xED\xF1\xF6\xFB\xFC\xFD\xFE\xFF";

std::string randomCode(std::mt19937& engine) {
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<std::size_t> favoured(0, kFavoured.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string code;
    for (int n = length(engine); n > 0; --n) {
        if (kind(engine) == 0) code += char(anyByte(engine));
        else code += kFavoured[favoured(engine)];
    }
    return code;
}

// Braces never close a group that is not open, and all groups are closed at the end.
bool bracesBalanced(std::string_view text) {
    int depth = 0;
    for (char c : text) {
        if (c == '{') ++depth;
        if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

bool wellFormedUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (text::decodeUtf8(text, pos) == U'\uFFFD') return false;
    }
    return true;
}

TEST(RenderersRandom, AnyCodeStringRendersSafely) {
    std::mt19937 engine(kSeed);
    for (int round = 0; round < kRounds; ++round) {
        const std::string code = randomCode(engine);
        SCOPED_TRACE(::testing::Message() << "round " << round << ", code of " << code.size() << " bytes");
        // Groups the renderers write themselves must nest properly around any codes.
        const bool noRichText = code.find_first_of("{}\\@") == std::string::npos;
        for (bool plain : {true, false}) {
            const std::string ipa = toIpa(code, plain);
            if (noRichText) {
                EXPECT_TRUE(bracesBalanced(ipa));
            }
        }
        for (SchoolMode mode : {SchoolMode::Plain, SchoolMode::Rich}) {
            for (bool tab : {false, true}) {
                const std::string school = toSchool(code, mode, tab);
                if (noRichText) {
                    EXPECT_TRUE(bracesBalanced(school));
                }
            }
        }
        // Without colours every marker goes; only a last byte is never looked at.
        const std::string withoutMarkers = colourMarkers(code, false);
        const std::size_t marker = withoutMarkers.find('@');
        EXPECT_TRUE(marker == std::string::npos || marker + 1 == withoutMarkers.size());
        colourMarkers(code, true);
        clean(code);
        removeDuplicateReadings(code);
        EXPECT_TRUE(wellFormedUtf8(codeToUnicodeIpa(code)));
    }
}

}  // namespace
}  // namespace nerq::transcription
