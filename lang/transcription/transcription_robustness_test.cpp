// Random text made of the pieces the transcription gives meaning to, with rules that split,
// glue and lengthen words: every call must end without fault and leave no internal sign in
// the code string.
#include <gtest/gtest.h>

#include <random>

#include "common/text/text_test_util.h"
#include "lang/transcription/transcribe.h"

namespace nerq::transcription {
namespace {

using text::testing::cp;

// These rules give random text something to act on: clitics that glue words, a schwa word, and
// patterns that lengthen, split and merge letters, some with tab-separated alternatives.
RuleTables randomTables() {
    RuleTables tables;
    tables.proclitics.load({cp("в"), cp("с"), cp("на"), cp("из#"), cp("так\tкак")});
    tables.enclitics.load({cp("же"), cp("ли"), cp("где\tто")});
    tables.schwaWords.load({cp("море")});
    tables.patterns.load({cp("а.\tа¤"), cp("о\tо:"), cp("у\tу(:)"), cp("ка\tк*а"), cp("ть.\tть|"),
                          cp("не.\tне_"), cp("д\"ом\tт\"ом\tд\"ам"), cp("ь\tЬ"), cp("жж\tЖ:Ь"),
                          cp("тся.\tться"), cp("ш<.с.\tщ"), cp(":сч\tщ")});
    return tables;
}

std::string randomText(std::mt19937& random) {
    // The pieces are Cyrillic letters through cp, rich-text control words, highlight markers,
    // separators and raw bytes. The list is static, so it is built once for all rounds.
    static const std::vector<std::string> pieces = {
        cp("а"), cp("о"), cp("е"), cp("ё"), cp("и"), cp("ы"), cp("ю"), cp("я"), cp("у"), cp("э"),
        cp("б"), cp("в"), cp("д"), cp("ж"), cp("з"), cp("й"), cp("л"), cp("н"), cp("р"), cp("с"),
        cp("т"), cp("ц"), cp("ч"), cp("ш"), cp("щ"), cp("ь"), cp("ъ"), cp("Ж"), cp("Ь"), cp("Ъ"),
        cp("Ы"), cp("Ш"), cp("Ч"), cp("Ё"), "\\acu ", "\\gra ", "\\dot ", "\\tab ", "\\f3 ", " ",
        "-", "...", ".", "'", "*", "|", "@1", "@0", "0", "1", "2", "$", "%", "\xA7", "C", "J",
        "h", "\xA4", ":", "(", "\x85", cp("в "), cp("же "), cp("с "), "\x19", "\x16", "\x01"};
    std::string text;
    // A text holds 0 to 39 pieces, and a count of 0 gives an empty text.
    const std::size_t count = random() % 40;
    for (std::size_t i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
    return text;
}

TEST(TranscriptionRobustness, RandomTextEndsWithoutFaultOrInternalSigns) {
    const RuleTables tables = randomTables();
    // With a fixed seed, every run draws the same 1000 texts, so a failing text reproduces.
    std::mt19937 random(20240611);
    for (int round = 0; round < 1000; ++round) {
        const std::string text = randomText(random);
        // Each text runs under the full option set, under 7 and under no options.
        for (unsigned options : {kAllOptions, 7u, 0u}) {
            const std::string code = transcribeWithOptions(text, options, tables).code;
            // The length is given so the set holds exactly these five bytes, and none of them may
            // appear in any code string.
            EXPECT_EQ(code.find_first_of(std::string("\x16\x17\x19\x1A\x1C", 5)), std::string::npos)
                << "text: " << text;
        }
    }
}

}  // namespace
}  // namespace nerq::transcription
