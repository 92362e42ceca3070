/*
 * Tests transliterate on CP1251 input made from UTF-8 literals and compares its CP1252 output
 * after converting it back to UTF-8. Most cases take their sounds from a function built from a
 * word list, so the spelling rules can be checked without a transcription. The last test loads the
 * transcriber of the sample course folder and checks the -ого ending against its real output.
 */
#include "lang/dictionary/transliteration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"
#include "lang/dictionary/dictionary_test_util.h"
#include "lang/transcription/transcriber.h"

namespace nerq::dictionary {
namespace {

using text::testing::cp;

// The CP1252 result is turned into UTF-8 so it can be compared with the UTF-8 literals.
std::string west(std::string_view cp1252) { return text::toUtf8(cp1252, text::CodePage::Western1252); }

// A transcription that speaks the ending with v exactly for the words named.
WordSounds speaksV(std::initializer_list<std::string_view> words) {
    std::vector<std::string> spoken;
    for (const auto w : words) spoken.push_back(cp(w));
    // The code strings put 'v' or 'g' second from the end, where endingSpokenWithV looks. The
    // listed words must carry their stress marks, since markSpokenV passes the marked word along.
    return [spoken](std::string_view word) {
        for (const auto& w : spoken)
            if (word == w) return std::string("'nO;v9");
        return std::string("'dO;g9");
    };
}

struct Case {
    const char* russian;
    const char* latin;
};

TEST(Transliteration, FollowsGermanSpelling) {
    const Case cases[] = {
        {"щи", "schtschi"},
        {"Москва", "Moskwa"},
        {"Ёж", "Josh"},
        {"Алексей", "Alexej"},
        {"Ель", "Jel"},
        {"ЕЛЬ", "JEL"},
        {"ель", "jel"},
        {"шёл", "schol"},
        {"ЖЁН", "ShON"},
        {"ёлка", "jolka"},
        {"объект", "objekt"},
        {"Подъезд", "Podjesd"},
        {"статья", "statja"},
        {"пьют", "pjut"},
        {"бульон", "buljon"},
        {"моё", "mojo"},
        {"поезд", "pojesd"},
        {"нет", "net"},
        {"Россия", "Rossija"},
        {"русский", "russki"},
        {"красный дом", "krasny dom"},
        {"Василий", "Wassili"},
        {"район", "rayon"},
        {"Максим", "Maxim"},
        {"максимум", "maximum"},
        {"матч", "matsch"},
        {"Чехов", "Tschechow"},
        {"ТЧК", "TschK"},
        {"хорошо", "choroscho"},
        {"цирк", "zirk"},
        {"№ 5", "Nr.\\~5"},
        {"дом №", "dom Nr.\\~"},
        {"съел", "sjel"},
        {"Юля", "Julja"},
        {"Ян", "Jan"},
        {"2 раза", "2 rasa"},
        {"", ""},
    };
    // Every case uses a list that speaks no word with v, so only the spelling rules act, and the
    // empty text must come out empty.
    for (const Case& c : cases) EXPECT_EQ(west(transliterate(cp(c.russian), speaksV({}))), c.latin) << c.russian;
}

TEST(Transliteration, DropsMarksAndKeepsEscapedBytes) {
    EXPECT_EQ(west(transliterate(cp("д\\acu ом"), speaksV({}))), "dom");
    EXPECT_EQ(west(transliterate(cp("м\\dot олок\\acu о"), speaksV({}))), "moloko");
    // The 0x01 byte keeps the first ж as its raw CP1251 byte, read back at whatever CP1252 has at
    // that code, while the second ж goes through the table and becomes "sh".
    EXPECT_EQ(west(transliterate(std::string("\x01") + cp("ж") + cp("ж"), speaksV({}))), west(cp("ж")) + "sh");
}

TEST(Transliteration, AdjectiveEndingAsTheTranscriptionSpeaksIt) {
    const WordSounds sounds = speaksV({"н\\acu ового", "ег\\acu о"});
    // Only the first word is listed and ends in -ого, so only its г becomes w. ег\acu о has
    // exactly three letters and qualifies. д\acu олго has л before г, and го has too few letters.
    EXPECT_EQ(west(transliterate(cp("н\\acu ового д\\acu ома"), sounds)), "nowowo doma");
    EXPECT_EQ(west(transliterate(cp("ег\\acu о"), sounds)), "jewo");
    EXPECT_EQ(west(transliterate(cp("д\\acu олго"), sounds)), "dolgo");
    EXPECT_EQ(west(transliterate(cp("го"), sounds)), "go");
}

TEST(Transliteration, WithTheCourseTranscription) {
    const std::filesystem::path course = testing::sampleCourseFolder() / "GR/JWL/";
    const transcription::Transcriber transcriber(course.string());
    // The transcriber is asked with options INP; whether an ending is written with w follows its
    // output, so мн\acu ого keeps its g.
    const WordSounds sounds = [&](std::string_view word) { return transcriber.transcribePhrase(word, "INP", true); };
    EXPECT_EQ(west(transliterate(cp("кр\\acu асного"), sounds)), "krasnowo");
    EXPECT_EQ(west(transliterate(cp("мн\\acu ого"), sounds)), "mnogo");
    EXPECT_EQ(west(transliterate(cp("вт\\acu орого"), sounds)), "wtorowo");
    EXPECT_EQ(west(transliterate(cp("Толст\\acu ого"), sounds)), "Tolstowo");
}

}  // namespace
}  // namespace nerq::dictionary
