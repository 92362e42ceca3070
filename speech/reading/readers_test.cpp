// The text readers, each case as the key string it says with a voice that knows every key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "speech/reading/clock_date.h"
#include "speech/reading/command_option.h"
#include "speech/reading/number_reading.h"
#include "speech/reading/recording_voice_test_util.h"
#include "speech/reading/running_text.h"
#include "speech/reading/russian_letters.h"
#include "speech/reading/say_key.h"
#include "speech/reading/spelling.h"
#include "speech/reading/text_words.h"
#include "speech/reading/today.h"

namespace nerq::speech::reading {
namespace {

using namespace command_option;

// Selects which reader readWith calls for a row; each value stands for exactly one reader entry
// point.
enum class Reader { Number, ClockOrDate, Running, Spell, Today };

// One row of the table: the text, the command option bits, and the exact key string the recording
// voice must hold afterwards.
struct ReadingCase {
    Reader reader;
    const char* text;
    std::uint16_t options;
    std::string said;
    // Only Today rows read `now`; the default is a fixed noon moment, so rows without a time of
    // their own, such as the greeting expected as "Mahlzeit-", give the same result on every run.
    LocalTime now = {2026, 12, 24, 12, 0};
};

// A fresh voice for each case, and every reader starts at position 0, so the result holds only
// this case's keys joined by "_". The voice knows every key, so each key shows as it was asked
// for, not as a tolerant fallback.
std::string readWith(const ReadingCase& c) {
    RecordingVoice voice;
    switch (c.reader) {
    case Reader::Number: readNumber(voice, c.text, 0, c.options); break;
    case Reader::ClockOrDate: readClockOrDate(voice, c.text, 0, c.options); break;
    case Reader::Running: readRunningText(voice, c.text, c.options); break;
    case Reader::Spell: spell(voice, c.text, c.options); break;
    case Reader::Today: readToday(voice, c.text, c.options, c.now); break;
    }
    return voice.said;
}

TEST(Readers, TextAsKeys) {
    // The keys for 1999 read as a year, shared by number, date and running-text rows. The literal
    // is split right after its hex escape because a hex escape takes every hex digit that follows,
    // so "100" would otherwise be swallowed into it.
    const std::string year1999 = "19-_\xB6" "100-_9u>_90";
    // A text a reader cannot read says nothing at all: "-5" for the number reader, "25:61" or
    // "32.1." for the clock and date reader. Running text handles the minus sign itself.
    const ReadingCase cases[] = {
        // numbers: decimals, money, lengths, ranges
        {Reader::Number, "42", 0, "2u>_40"},
        {Reader::Number, "1", 0, "1"},
        {Reader::Number, "1", kFormS, "1s"},
        {Reader::Number, "2", kZwo, "2o"},
        {Reader::Number, "3.", 0, "3i-_-ter"},
        {Reader::Number, "3", kOrdinal | kFormTen, "3i-_-ten"},
        {Reader::Number, "3.)", 0, "3i-_-tens"},
        {Reader::Number, "1999", kYear, year1999},
        {Reader::Number, "1,5", 0, "1s-_Komma-_5"},
        {Reader::Number, "12,25", 0, "12-_Komma-_2o-_5"},
        {Reader::Number, "3,50 DM", 0, "3-_Mark-_50"},
        {Reader::Number, "1,50 DM", 0, "1e-_Mark-_50"},
        {Reader::Number, "0,50 DM", 0, "50_Pfennig"},
        {Reader::Number, "1,00 m", 0, "1-_Meter"},
        {Reader::Number, "2,35 m", 0, "2-_Meter-_5u>_30"},
        {Reader::Number, "0,35 m", 0, "5u>_30_Zentimeter"},
        {Reader::Number, "12 f.", 0, "12-_und-_folgende"},
        {Reader::Number, "-5", 0, ""},
        {Reader::Number, "", 0, ""},
        // clock times and dates
        {Reader::ClockOrDate, "14.30", 0, "14-_Uhr-_30"},
        {Reader::ClockOrDate, "12:45", 0, "12-_Uhr-_5u>_40"},
        {Reader::ClockOrDate, "1:01", 0, "1-_Uhr-_1s"},
        {Reader::ClockOrDate, "12:00", 0, "12-_Uhr"},
        {Reader::ClockOrDate, "0:00", 0, "0-_Uhr"},
        {Reader::ClockOrDate, "24:00", 0, "4u-_20-_Uhr"},
        {Reader::ClockOrDate, "9.15 Uhr", 0, "9-_Uhr-_15"},
        {Reader::ClockOrDate, "3.5.1999", 0, ("3i-_-ter-_5-_-ter-_" + year1999)},
        {Reader::ClockOrDate, "24.12.2026", 0, "4u-_20-_-ster-_12-_-ter-_2-_1000-_6u>_20"},
        {Reader::ClockOrDate, "31.12.", 0, "1u-_30-_-ster-_12-_-ter"},
        {Reader::ClockOrDate, "1.1.2000", 0, "1rs-_-ter-_1rs-_-ter-_2>_1000"},
        {Reader::ClockOrDate, "29.2.2024", 0, "9u-_20-_-ster-_2-_-ter-_2-_1000-_4u>_20"},
        {Reader::ClockOrDate, "3. Mai", kFormTen, "3i-_-ten-_Mai"},
        {Reader::ClockOrDate, "3. MAERZ", 0, "3i-_-ter-_M\xE4rz"},
        {Reader::ClockOrDate, "3.5.-7.5.", 0, "3i-_-ter-_5-_-ter_bis-"},
        {Reader::ClockOrDate, "25:61", 0, ""},
        {Reader::ClockOrDate, "12:61", 0, ""},
        {Reader::ClockOrDate, "3.13.", 0, ""},
        {Reader::ClockOrDate, "32.1.", 0, ""},
        {Reader::ClockOrDate, "123.4", 0, ""},
        {Reader::ClockOrDate, "12.", 0, ""},
        {Reader::ClockOrDate, "", 0, ""},
        // running text
        {Reader::Running, "am 3. Mai", 0, "am-_3i-_-ten-_Mai"},
        {Reader::Running, "der 3. Mai", 0, "der-_3i-_-te-_Mai"},
        {Reader::Running, "Mai 1999", 0, ("Mai-_" + year1999)},
        {Reader::Running, "0341 97", 0, "0-_3-_4-_1s-_:P2_9-_\xB6" "7"},
        {Reader::Running, "Haus", 0, "Haus"},
        {Reader::Running, "das Haus.", 0, "das-_Haus"},
        {Reader::Running, "um 14.30 Uhr", 0, "um-_14-_Uhr-_30"},
        {Reader::Running, "-5 Grad", 0, "Minus-_5-_Grad"},
        {Reader::Running, "'98", 0, "8u>_90"},
        {Reader::Running, "!a-_b", 0, "a-_b"},
        {Reader::Running, "3.-5.", 0, "3i-_-ter-_bis-_5-_-ter"},
        {Reader::Running, "   ", 0, ""},
        // "A.D." as a word of its own; the year after it takes the year form like after "Jahr"
        {Reader::Running, "A.D. 1999", 0, ("Anno-_Domini-_" + year1999)},
        {Reader::Running, "im Jahr 33 a.d.", 0, "im-_Jahr-_3u-_30-_Anno-_Domini"},
        {Reader::Running, "A.D., Rom", 0, "Anno-_Domini-_,-_Rom"},
        {Reader::Running, "A.D.", kOrdinal, "Anno-_Domini"},
        {Reader::Running, "A.Dr.", 0, "A"},  // only the very word
        {Reader::Running, "AD 1999", 0, "AD-_1-_1000-_900-_9u>_90"},
        // spelling
        {Reader::Spell, "ab", kMoreFollows, "a-_b-"},
        {Reader::Spell, "ab", 0, "a-_b"},
        {Reader::Spell, "Schmidt", kSpellingAlphabet | kZwo, "Schule~_99999_Marta-_Ida~_99999_Dora-_Theodor"},
        {Reader::Spell, "Haus", 0, "h~_99999_a-_u~_99999_s"},
        {Reader::Spell, "Hauser", 0, "h~_99999_a-_u~_99999_s~_99999_e-_r"},
        {Reader::Spell, "Mueller", 0, "m~_99999_u-_e~_99999_l-_l~_99999_e-_r"},
        {Reader::Spell, "A2", kSpellingAlphabet | kZwo, "Anton-_2o"},
        {Reader::Spell, "\xE4\xDF", 0, "\xC4quator-_Eszett"},
        {Reader::Spell, "a(b", 0, "a-_Klammer-_auf-_b"},
        {Reader::Spell, " x 1", 0, "x~_99999_1s"},
        {Reader::Spell, "_ab", 0, ""},
        {Reader::Spell, "", 0, ""},
        // today, the time and greetings
        {Reader::Today, "G", 0, "Mahlzeit-"},
        {Reader::Today, "G", 0, "1Guten Morgen-4", {2026, 1, 1, 8, 0}},
        {Reader::Today, "G", 0, "Guten Tag-", {2026, 1, 1, 10, 0}},
        {Reader::Today, "G", 0, "Guten Tag-", {2026, 1, 1, 15, 0}},
        {Reader::Today, "G", 0, "Guten Abend-4", {2026, 1, 1, 18, 0}},
        {Reader::Today, ".am", 0, "am-_4u-_20-_-sten-_Dezember-_2-_1000-_6u>_20"},
        {Reader::Today, ".", 0, "1rs-_-ter-_M\xE4rz-_2-_1000-_4u>_20", {2024, 3, 1, 0, 0}},
        {Reader::Today, ":", 0, "9-_Uhr-_5", {2026, 1, 1, 9, 5}},
        {Reader::Today, "X", 0, ""},
    };
    // EXPECT rather than ASSERT, so every row is checked and each failure names its text and its
    // options in hex.
    for (const auto& c : cases) EXPECT_EQ(readWith(c), c.said) << "text \"" << c.text << "\" options " << std::hex << c.options;
}

// The voice knows only four keys, so the tolerant fallbacks show. "a~" is tried as "a~", then
// "a-", then "a". "xyz" fails after "xyz-" and is reported under the key as asked. kQuiet drops
// that report.
TEST(SayKey, ToleratesCaseAndEndsAndReportsWhatIsMissing) {
    const struct {
        const char* key;
        std::uint8_t options;
        const char* said;
    } cases[] = {
        {"100-", say_option::kTolerant, "100"},
        {"a~", say_option::kTolerant, "a"},
        {"haus", say_option::kTolerant, "Haus"},
        {"1u>", say_option::kTolerant, "1u-"},
        {"Haus.", say_option::kJoin | say_option::kTolerant, "Haus"},
        {"100-", 0, "100- ???"},
        {"xyz", say_option::kTolerant, "xyz ???"},
        {"xyz", say_option::kTolerant | say_option::kQuiet, ""},
        {"", 0, ""},
        {".", 0, ""},
    };
    for (const auto& c : cases) {
        RecordingVoice voice;
        // Only these keys exist; every other look-up fails.
        voice.known = std::set<std::string>{"100", "a", "Haus", "1u-"};
        sayKey(voice, c.key, c.options);
        EXPECT_EQ(voice.said, c.said) << c.key;
    }
}

TEST(SayKeys, PausesAndRanges) {
    RecordingVoice voice;
    // The leading "_" is dropped. ":P2" is a 200 ms pause, recorded again in tenths. ".." takes
    // the following key into the one key ".._c". The huge pause stops adding digits once it
    // reaches 600 tenths.
    sayKeys(voice, "_a-_:P2_b_.._c_:P999999999_d", 0);
    EXPECT_EQ(voice.said, "a-_:P2_b_.._c_:P600_d");  // a pause is held to a minute
}

// monthWord maps capitals, "AE" spellings and abbreviations to the month's key and fails for other
// words. caseBits gives the form bits a word sets for a following number, and zero for an ordinary
// word.
TEST(TextWords, MonthWordsAndCase) {
    EXPECT_EQ(monthWord("MAERZ").value_or(""), "M\xE4rz");
    EXPECT_EQ(monthWord("Sept.").value_or(""), "September");
    EXPECT_FALSE(monthWord("Haus"));
    EXPECT_EQ(caseBits("am"), kFormTen);
    EXPECT_EQ(caseBits("Die"), kFormTe);
    EXPECT_EQ(caseBits("Jahr"), kYear);
    EXPECT_EQ(caseBits("Sommer"), 0);
}

class RussianLettersTest : public ::testing::Test {
protected:
    // The file name includes the run's random seed, and TearDown deletes the file after each test.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("ruspell_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(RussianLettersTest, LettersByTheirNamesFirstLineCounts) {
    // CP1251: д, о, м, и
    std::ofstream(file, std::ios::binary) << "\xE4 \xE4\xFD\r\n\xEE \xEE\r\n\xEE second\n\xEC \xFD\xEC\n\xE8 \xE8" "0\n";
    // Line endings with CR are stripped. The third line repeats the second line's letter and is
    // ignored, because the first line for a letter counts. Each other line maps one letter.
    const RussianLetterNames names(file.string());
    // Upper-case letters are lowered before look-up; every key but the last gets "-" because more
    // letters follow.
    EXPECT_EQ(names.namesOf("\xC4\xCE\xCC"), "\xE4\xFD-_\xEE-_\xFD\xEC");
    // A letter directly followed by a blank gets a leading apostrophe.
    EXPECT_EQ(names.namesOf("\xE4 \xEE"), "'\xE4\xFD-_\xEE");
    // The control word and its blank are skipped. The stressed-I key gets an "H" before it because
    // a different key precedes it.
    EXPECT_EQ(names.namesOf("\xE4\\acu \xE8"), "\xE4\xFD-_H\xE8" "0");
    // Neither key gets the "H": the first has nothing before it, and the second directly follows a
    // key that already holds the stressed-I key.
    EXPECT_EQ(names.namesOf("\xE8\xE8"), "\xE8" "0-_\xE8" "0");
    // A letter missing from the file is named "_?z?"; with the separating "_" it shows as a double
    // underscore.
    EXPECT_EQ(names.namesOf("\xE4z"), "\xE4\xFD-__?z?");
}

TEST(RussianLetters, WithoutTheFileEveryLetterIsUnknown) {
    const RussianLetterNames names("/nonexistent/RuSpell.txt");
    EXPECT_TRUE(names.empty());
    // With no file every letter takes the "_?x?" form, and all but the last still get "-".
    EXPECT_EQ(names.namesOf("\xE4\xEE"), "_?\xE4?-__?\xEE?");
}

}  // namespace
}  // namespace nerq::speech::reading
