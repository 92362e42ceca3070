/*
 * Runs answer evaluation over a table of cases. Each row's answer and conditions are turned from
 * readable UTF-8 notation into CP1251 bytes. The answer goes through prepareAnswer, and evaluate
 * is checked for its result code, its CR LF separated messages and its first-line message. Further
 * tests call evaluate directly on hand-written byte conditions: a right answer on a later line,
 * the problem number carried by jump answers, and conditions outside the form that stored()
 * produces. The table rows only hold if stored, storedUpper and expectedMessages build their
 * strings the way evaluate expects stored data and messages.
 */
#include "player/evaluation/evaluate.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/text/text_test_util.h"
#include "player/evaluation/answer_text.h"

namespace nerq::player {
namespace {

using text::testing::fromReadable;
using text::testing::readable;

// Test texts are UTF-8 with "<XY>" for single bytes; the result is CP1251 bytes (so "<F6>" is
// the ö of the German messages).
std::string bytes(std::string_view utf8) { return fromReadable(text::testing::cp(utf8)); }

// Stored conditions written as in a solution block: "!" and "?" are the positive and negative
// signs, "@" the default operator, "|" the line break; the author's stress marks and ё are
// turned into codes and groups, and, where the type compares in upper case, the text is upper
// case as the reader leaves it.
std::string stored(std::string_view notation, bool upper) {
    // Each notation character becomes one control byte and every other character is copied, so a
    // literal '!', '?', '@' or '|' cannot be written in a condition through this helper.
    std::string s;
    for (const char c : notation) {
        switch (c) {
            case '!': s += "<0B>"; break;
            case '?': s += "<0C>"; break;
            case '@': s += "<AC>"; break;
            case '|': s += "<0D>"; break;
            default: s += c;
        }
    }
    // The control bytes are converted to CP1251 before authorStressToCodes runs, so the stress
    // codes are made from the final bytes; upper casing comes last and applies to the already
    // coded text.
    const std::string coded = authorStressToCodes(bytes(s));
    return upper ? answerUpper(coded) : coded;
}

// Type numbers used by the table: the base type sits in the low seven bits and ru is added with
// '|', so s | ru is 8 | 128 = 136.
constexpr int s = 8, sList = 9, sExact = 10, sTrim = 12, k = 16, S = 17, kCodes = 18, SL = 22;
constexpr int i = 32, r = 34, m = 64, mSet = 65, t = 128, tMemo = 130, ru = 128;

// One table row; result is the code evaluate must return, and an empty messages string means
// evaluate must produce no message at all.
struct Case {
    int type;
    const char* conditions;  // notation of stored()
    const char* answer;      // as the learner typed it, before preparation
    int result;
    const char* messages;    // "\n" stands for CR LF
};

// Whether the reader stores this type's conditions in upper case.
bool storedUpper(int type) {
    // Masking with 0x7F drops the 128 bit, so a type with ru stores upper case exactly when its
    // base does; for example 136 & 0x7F is 8, which is s.
    const int base = type & 0x7F;
    return base == s || base == sList || base == sTrim;
}

std::string expectedMessages(std::string_view notation) {
    std::string out;
    // The notation is converted to bytes first and a CR is then put before each LF, so "a\n" ends
    // in a CR LF pair; a CR already present is not doubled.
    for (const char c : bytes(notation)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// All rows run inside one test, and EXPECT_EQ does not stop the loop, so one failing row still
// lets the later rows be checked.
const Case kCases[] = {
    // Short answers: case, blanks, trimming.
    {s, "HAUS", "haus", 1, ""},
    {s, "HAUS", "HAUS", 1, ""},
    {s, "HAUS", "Hausen", 2, "1: unbekannt oder falsch: Hausen\n"},
    {s, "HAUS", "Haus ", 2, "1: unbekannt oder falsch: Haus \n"},
    {sTrim, "HAUS", "Haus ", 1, ""},
    {sTrim, "HAUS_BAUM", "  haus _ baum ", 1, ""},
    {sExact, "Haus", "haus", 2, "1: unbekannt oder falsch: haus\n"},
    {sExact, "Haus", "Haus", 1, ""},
    {s, "HAUS", "", 2, "1: unbekannt oder falsch: \n"},
    // Russian stress: the author's optional and obligatory stress, the grave, ё.
    {s | ru, "м\\acu ама", "мама", 1, ""},
    {s | ru, "м\\acu ама", "м/ама", 1, ""},
    {s | ru, "м\\acu ама", "мам/а", 2, "1: unbekannt oder falsch: {\\cchs204 мам\\acu а}\n"},
    {s | ru, "м\\obl\\acu ама", "м/ама", 1, ""},
    {s | ru, "м\\obl\\acu ама", "мама", 2, "1: unbekannt oder falsch: {\\cchs204 мама}\n"},
    {s | ru, "з\\gra амок", "з\\амок", 1, ""},
    {s | ru, "з\\gra амок", "замок", 1, ""},
    {s | ru, "з\\gra амок", "з/амок", 2, "1: unbekannt oder falsch: {\\cchs204 з\\acu амок}\n"},
    {s | ru, "ёлка", "ёлка", 1, ""},
    {s | ru, "ёлка", "елка", 1, ""},
    {s | ru, "ёлка", "ЁЛКА", 1, ""},
    {s | ru, "ёлка", "/ёлка", 1, ""},
    {s | ru, "\\obl ёлка", "ёлка", 1, ""},
    {s | ru, "\\obl ёлка", "елка", 2, "1: unbekannt oder falsch: {\\cchs204 елка}\n"},
    {S | ru, "!=м\\acu ама", "м/ама", 1, ""},
    {S | ru, "!=м\\acu ама", "Мама", 2, "1: unbekannt oder falsch: {\\cchs204 Мама}\n"},
    // Operators of short answers.
    {s, "!=HAUS|!=HEIM", "heim", 1, "1: unbekannt oder falsch: heim\n"},
    {s, "!=HAUS|!=HEIM", "hof", 2, "1: unbekannt oder falsch: hof\n2: unbekannt oder falsch: hof\n"},
    {s, "!=A|!=B", "b", 1, "1: unbekannt oder falsch: b\n"},
    {s, "!]AUS", "Haus", 1, ""},
    {s, "!]HA?]US", "Hand", 1, ""},
    {s, "!]HA?]US", "Haus", 2, "1: unbekannt oder falsch: Haus\n"},
    {s, "!}HAUS", "das Haus.", 1, ""},
    {s, "!}HAUS", "Hausen", 2, "1: unbekannt oder falsch: Hausen\n"},
    {s, "!}HAUS", "Haushaus haus", 1, ""},
    {s, "!<M", "Apfel", 1, ""},
    {s, "!<M", "Zebra", 2, "1: unbekannt oder falsch: Zebra\n"},
    {s, "!>M", "Zebra", 1, ""},
    {s, "!<HAUS", "HAU", 1, ""},
    {s, "{x}", "{x}", 1, ""},
    {s, "HAUS", "{x}\\", 2, "1: unbekannt oder falsch: \\{x\\}\\\\\n"},
    // Sentences.
    {S, "!#3", "ich gehe heim", 1, ""},
    {S, "!#3", "ich  gehe   heim", 1, ""},
    {S, "!#3", "ich gehe", 2, "1: zu wenig L{\\cchs0 <F6>}sungen\n"},
    {S, "!#3", "ich gehe nicht heim", 2, "1: zu viel L{\\cchs0 <F6>}sungen\n"},
    {S, "!<3", "ich gehe", 1, ""},
    {S, "!<3", "ich gehe heim", 2, "1: zu viel L{\\cchs0 <F6>}sungen\n"},
    {S, "?<3", "ich", 2, "1: zu wenig L{\\cchs0 <F6>}sungen\n"},
    {S, "!>2", "ich gehe", 2, "1: zu wenig L{\\cchs0 <F6>}sungen\n"},
    {S, "?>2", "ich gehe heim", 2, "1: zu viel L{\\cchs0 <F6>}sungen\n"},
    {S, "!#drei", "ich gehe heim", 2, "1: unbekannt oder falsch: ich gehe heim\n"},
    {S, "?#drei", "ich gehe heim", 2, "1: unbekannt oder falsch: ich gehe heim\n"},
    {S, "?]nicht", "ich gehe nicht heim", 2, "1: \"nicht\" darf nicht in der Antwort vorkommen!\n"},
    {S, "?]nicht", "ich gehe heim", 1, ""},
    {S, "!]nicht", "ich gehe", 2, "1: \"nicht\" sollte in der Antwort vorkommen!\n"},
    {S, "!}geh", "ich gehe", 2, "1: \"geh\" sollte in der Antwort vorkommen!\n"},
    {S, "!}geh", "ich geh heim", 1, ""},
    {S, "!{der die das", "die das", 1, ""},
    {S, "!{der die das", "die die", 2, "1: unbekannt oder falsch: die\n"},
    {S, "!{der die das", "der Hund", 2, "1: unbekannt oder falsch: Hund\n"},
    {S, "!]h<03>us", "das haus", 1, ""},
    {S, "!]h<04>s", "hallo ist", 1, ""},
    {S, "!]h<04>s", "hallo", 2, "1: \"h<04>s\" sollte in der Antwort vorkommen!\n"},
    {S, "!#2!]nicht", "nicht hier", 1, ""},
    {S, "!#2!]nicht", "nicht hier jetzt", 2, "1: zu viel L{\\cchs0 <F6>}sungen\n"},
    {SL, "!]Haus", "im Haus", 1, ""},
    {S | ru, "?]н\\acu е", "н/е знаю", 2,
     "1: \"{\\cchs204 н<01>е\\acu е<02>}\" darf nicht in der Antwort vorkommen!\n"},
    // Lists.
    {sList, ",!=A,B", "b,a", 1, ""},
    {sList, ",!=A,B", "a,b", 1, ""},
    {sList, ",!=A,B", "a,a", 2, "1: unbekannt oder falsch: a\n"},
    {sList, ",!=A,B", "a", 2, "1: unbekannt oder falsch: a\n"},
    {sList, ",!(A,B,C", "b,a", 1, ""},
    {sList, ",!(A,B,C", "a,d", 2, "1: unbekannt oder falsch: d\n"},
    {sList, ",!)A,B", "a,b,c", 1, ""},
    {sList, ",!)A,B", "a", 2, "1: unbekannt oder falsch: B\n"},
    {sList, ",!#2", "a,b", 1, ""},
    {sList, ",!#2", "a", 2, "1: falsche L{\\cchs0 <F6>}sungsanzahl\n"},
    {sList, ",!<2", "a,b", 2, "1: zu viel L{\\cchs0 <F6>}sungen\n"},
    {sList, ",![A,AB", "ab,xa", 1, ""},  // only "AB" serves "ab", so "A" must serve "xa"
    {sList, ",!]HAUS,BAUM", "baumhaus,hausbau", 1, ""},
    {sList, ",!]HAUS,BAUM", "baumhaus", 2, "1: unbekannt oder falsch: BAUM\n"},
    {sList, ",!}HAUS", "das haus,x", 1, ""},
    {sList, ",!}HAUS", "haeuser", 2, "1: unbekannt oder falsch: HAUS\n"},
    {sList, ",!{HAUS,BAUM", "das haus,der baum", 1, ""},
    {sList, ",!{HAUS,BAUM", "das haus,baumhaus", 2, "1: unbekannt oder falsch: baumhaus\n"},
    {sList, " !=A B", "b  a", 1, ""},
    {sList | 2, ",!=A,B", "a,B", 2, "1: unbekannt oder falsch: a\n"},
    // Choices.
    {m, "!@-+-", "-+-", 1, ""},
    {m, "!@-+-", "+--", 2, "1: \n"},
    {m, "!@-+-", "", 2, "1: \n"},
    {mSet, " !(<01><03>", "+-+", 1, ""},
    {mSet, " !(<01><03>", "+--", 1, ""},
    {mSet, " !(<01><03>", "-+-", 2, "1: \n"},
    {mSet, " !)<01><03>", "+-+-", 1, ""},
    {mSet, " !)<01><03>", "+---", 2, "1: \n"},
    {mSet, " !=<01><03>", "1-1", 1, ""},
    {mSet, " !=<01><03>", "+++", 2, "1: \n"},
    {mSet, " !#<02>", "+-+", 1, ""},
    {mSet, " !#<02>", "+--", 2, "1: zu wenig L{\\cchs0 <F6>}sungen\n"},
    {mSet, " !><01>", "+--", 2, "1: zu wenig L{\\cchs0 <F6>}sungen\n"},
    // Types without evaluation.
    {k, "", "irgendwas", 1, ""},
    {kCodes, "!=<0D>", "x", 1, ""},
    {k | ru, "", "", 1, ""},
    {t, "", "", 1, ""},
    {tMemo, "", "Notizen", 1, ""},
    {i, "!=A", "a", 2, ""},
    {r, "!=A", "a", 2, ""},
    {13, "!=A", "a", 2, ""},
    {m | ru, "!@-+-", "-+-", 2, ""},
    // Control answers, whatever the type; "$None$" is an answer like any other.
    {m, "!@-+-", "$Ok$", 1, ""},
    {s, "HAUS", "$Skip$", 6, ""},
    {mSet, " !(<01>", "$Skip$", 6, ""},
    {t, "", "$Skip$", 6, ""},
    {s, "HAUS", "$End$", 8, ""},
    {s, "HAUS", "$Break$", 7, ""},
    {s, "HAUS", "$Back$", 5, ""},
    {s, "HAUS", "$TimeOut$", 10, ""},
    {s, "HAUS", "$Exc0$", 4, ""},
    {s, "HAUS", "$Exec$", 13, ""},
    {s, "HAUS", "$Exit$", 11, ""},
    {s, "HAUS", "$List$", 14, ""},
    {SL, "!]Haus", "$Qu_012$", 15, ""},
    {s, "HAUS", "$None$", 2, "1: unbekannt oder falsch: $None$\n"},
    {s, "$OK$", "$ok$", 1, ""},
    {s, "HAUS", "$Skip$ ", 2, "1: unbekannt oder falsch: $Skip$ \n"},
};

TEST(Evaluate, TableOfCases) {
    for (const Case& c : kCases) {
        // The answer goes through bytes only, not stored, so any '!' or '|' in it stays literal.
        const std::string answer = bytes(c.answer);
        const std::string conditions = stored(c.conditions, storedUpper(c.type));
        // The answer is prepared before evaluation, so a typed stress mark such as the "/" in
        // "м/ама" reaches evaluate as a code rather than as a slash.
        const PreparedAnswer prepared = prepareAnswer(c.type, answer);
        const Evaluation e = evaluate(c.type, prepared.text, conditions);
        // Without this trace a failure inside the loop would not say which row it came from; the
        // conditions are printed through readable so their control bytes show as codes.
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", conditions "
                                        << readable(conditions) << ", answer \"" << c.answer << '"');
        EXPECT_EQ(e.result, c.result);
        // Both sides pass through readable, so a mismatch prints byte codes instead of raw CP1251.
        EXPECT_EQ(readable(e.messages), readable(expectedMessages(c.messages)));
        // The first-line message is line 1's message while the answer is wrong.
        const std::string all = expectedMessages(c.messages);
        // The expected first-line message is the text between the leading "1: " and the first CR
        // LF, and only for result 2. For "1: \r\n" it is the empty string, and rows with result 1
        // expect none even when they carry messages.
        const std::string first = c.result == 2 && all.starts_with("1: ")
                                      ? all.substr(3, all.find("\r\n") - 3)
                                      : std::string();
        EXPECT_EQ(readable(e.firstLineMessage), readable(first));
    }
}

// The answer and conditions are passed already in stored form, with no prepareAnswer. The first
// line fails and leaves its message, the second matches, and firstLineMessage stays empty because
// the answer is right.
TEST(Evaluate, RightAnswerOnALaterLineKeepsTheEarlierMessagesButNoFirstLineMessage) {
    const Evaluation e = evaluate(s, "B", stored("!=A|!=B", true));
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.messages, "1: unbekannt oder falsch: B\r\n");
    EXPECT_EQ(e.firstLineMessage, "");
}

TEST(Evaluate, JumpAnswersCarryTheProblemNumber) {
    // "$Qu_012$" carries 12, with the leading zero dropped. A missing closing "$", a non-digit
    // after "$Qu_" or another control answer gives -1. controlAnswerResult gives 15 for the bare
    // prefix "$Qu_" and 0 for "$None$", which is not a control answer.
    EXPECT_EQ(evaluate(s, "$Qu_012$", "").jumpTo, 12);
    EXPECT_EQ(evaluate(s, "$Qu_7", "").jumpTo, -1);
    EXPECT_EQ(evaluate(s, "$Qu_x12$", "").jumpTo, -1);
    EXPECT_EQ(evaluate(s, "$Ok$", "").jumpTo, -1);
    EXPECT_EQ(controlAnswerResult("$Qu_"), 15);
    EXPECT_EQ(controlAnswerResult("$None$"), 0);
}

// Conditions the reader never stores still give an answer, never a right one by accident.
TEST(Evaluate, ConditionsOutsideTheStoredFormAreReadSoberly) {
    // Conditions here are raw bytes: "\x0B" is the positive sign and "\r" the line break, as
    // mapped by stored(), and "\x01" and "\x02" bound a group.
    EXPECT_EQ(evaluate(s, "HAUS", "").result, 2);                      // no condition at all
    EXPECT_EQ(evaluate(s, "HAUS", "HAUS").result, 1);                  // text without a sign
    EXPECT_EQ(evaluate(s, "HAUS", "\x0B").result, 2);                  // a sign alone
    EXPECT_EQ(evaluate(s, "HAUS", "\x0B=HAUS\r").result, 1);
    EXPECT_EQ(evaluate(s, "X", "\x0B=HAUS\r").result, 2);              // the empty last line fails
    EXPECT_EQ(evaluate(sList, "A", "").result, 2);
    EXPECT_EQ(evaluate(s, "HAUS", "\x0B=H\x01" "AB").result, 2);       // unbalanced group
    EXPECT_EQ(evaluate(s, "HAUS", "\x0B]H\x01" "A\x01" "B\x02\x02").result, 2);  // nested group
    EXPECT_EQ(evaluate(s, "HAUS", "\x0B]H\x01" "A\x03\x02").result, 2);  // wildcard in a group
    EXPECT_EQ(evaluate(s, "HAUS", "\x0B]H\x01" "AE\x02US").result, 1);
    // The strings are built with explicit lengths 4 and 6 so that the embedded zero byte is kept
    // and compared like any other character.
    EXPECT_EQ(evaluate(s, std::string("HA\0S", 4), std::string("\x0B=HA\0S", 6)).result, 1);
}

}  // namespace
}  // namespace nerq::player
