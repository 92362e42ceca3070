/*
 * Checks richToReadableText and displayWidth. The fragments cover code-page switches, stress
 * marks, links, notes, tables, escapes and broken markup. Further tests cover the start code page,
 * aligned table columns and a table cut off. Each fragment is built from UTF-8 pieces turned into
 * CP1251 bytes with cp or CP1252 bytes with w.
 */
#include "common/text/rich_readable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/text_test_util.h"

namespace nerq::text {
namespace {

using testing::cp;

struct Case {
    const char* what;
    std::string rich;  // CP1251/CP1252 bytes
    std::string text;  // UTF-8
};

// German pieces of a fragment in CP1252.
std::string w(std::string_view utf8) { return de(utf8); }

// All fragments start from the Western page, so Russian text must switch by \cchs204 or by a \&
// macro.
TEST(RichToReadableText, Fragments) {
    // The last cases are broken input: extra closing braces are ignored, a cut-off pop-up still
    // shows its note, and a cut-off link shows nothing.
    const std::vector<Case> cases = {
        {"code page per group", cp("{\\cchs204 дом}") + w(" Häuser"), "дом Häuser"},
        {"switch back", cp("\\cchs204 кот \\cchs0 ") + w("Kätzchen"), "кот Kätzchen"},
        {"default font is Western", cp("\\cchs204 кот \\f0 ") + w("für"), "кот für"},
        {"stress marks combine", cp("\\cchs204 куп\\acu ить и \\gra о\\dot е"), "купи́ть и о̀е̇"},
        {"one-byte mark codes", cp("\\cchs204 к\x19от"), "ко́т"},
        {"link shows its headword, Russian in a German context",
         w("siehe {\\&(\"") + cp("куп\\acu ить") + "\").VS(d)}", "siehe купи́ть"},
        {"second link form", cp("{\\&(\"брать\").RSF(ASP,2fd)}"), "брать"},
        {"table macro", "{\\&TB(JWL,ASPD,DIF)}", "[Tabelle JWL,ASPD,DIF]"},
        {"note after its text",
         w("Das {\\se{\\p\\plain\\v auf kirchenslawische Wurzeln zurückgehend}sehr alte} Wort"),
         "Das sehr alte [auf kirchenslawische Wurzeln zurückgehend] Wort"},
        {"note without visible text", w("{\\se{\\p\\v veraltet\\picfn vp_pstrn.br}}"), "[veraltet]"},
        {"note in Cyrillic, symbol as visible text", cp("{\\se{\\p\\plain\\v\\cchs204 книга}\\u8594}"), "→ [книга]"},
        {"macro button explains itself only in the viewer",
         w("{\\se{\\m SetClipB('ager',1)\\picfn\\tp\\posyb copyRD.br\\v in die Zwischenablage}}ager"), "ager"},
        {"reference note with lines", w("{\\se{\\r\\newview\\plain P021P3\\v § 21\\line Genus}zweierlei Genus}"),
         "zweierlei Genus [§ 21 Genus]"},
        {"note text inside the head before the mark",
         cp("{\\se{\\p\\plain\\x-4\\y-4{\\cchs204 {\\&(\"дом\").VS(d)}\\par}\\v ") + w("ähnlich}{\\pict vp_popsy}}"),
         "[дом ähnlich]"},
        {"command of a nested pop-up stays hidden",
         w("{\\se{\\p\\v außen {\\se{\\m Tu()\\v innen}}}x}"), "x [außen innen]"},
        {"line and paragraph ends", "a\\line b\\par c\\\r\nd", "a\nb\nc\nd"},
        {"CR LF in the text is not a line end", "a\r\nb", "ab"},
        {"byte written in hexadecimal", "H\\'e4ufigkeit \\'zz", "Häufigkeit 'zz"},
        {"escaped characters", "a\\~b\\-c\\_d \\{e\\} \\\\", "a bc-d {e} \\"},
        {"unknown words dropped", "\\s1\\sa100\\brdrb\\brdrhair\\lang1031 x\\cs189 y", "xy"},
        {"hidden text outside a pop-up", "a{\\v b}c", "ac"},
        {"pictures dropped", "a{\\pict\\grayed NePict.br}b", "ab"},
        {"control bytes from data never reach the terminal", std::string("a\x1B[2Jb\x81" "c"), "a[2Jbc"},
        {"unbalanced: extra closing braces", "a}}b{", "ab"},
        {"unbalanced: pop-up cut off", "x{\\se{\\p\\v note", "x[note]"},
        {"cut off link", "{\\&(\"", ""},
        {"pop-up outside any group", "\\se{\\p\\v n}x", "x [n]"},
    };
    // Each case names itself in the failure message.
    for (const Case& c : cases) EXPECT_EQ(richToReadableText(c.rich, CodePage::Western1252), c.text) << c.what;
}

TEST(RichToReadableText, StartCodePage) {
    // With no switch in the text, the start page alone decides the decoding.
    EXPECT_EQ(richToReadableText(cp("дом"), CodePage::Cyrillic1251), "дом");
    EXPECT_EQ(richToReadableText(w("Häuser"), CodePage::Western1252), "Häuser");
}

TEST(RichToReadableText, TablesInAlignedColumns) {
    // Rows after the first carry no "\trowd"; the table ends with "\intbl0".
    const std::string rich = w("Beachte:\\par\\trowd\\cellx4500\\cellx-1\\intbl") + cp("{\\&(\"зак\\acu упить\").VS(,>-fd)}") +
                             "\\cell" + w("{\\se{\\r <AA x}massenhaft}") + "\\cell\\row\\trbrdrt" +
                             cp("{\\&(\"съесть\").VS(,>-fd)}\\cell\\cell\\row\\intbl0 ") + w("Ende");
    // Column one is 8 wide, since the mark in заку́пить takes no column. So съесть is padded by 2,
    // then followed by the gap and an empty second cell. The trailing blanks this leaves are
    // stripped, giving just съесть.
    EXPECT_EQ(richToReadableText(rich, CodePage::Western1252),
              "Beachte:\n"
              "заку́пить  massenhaft\n"
              "съесть\n"
              "Ende");
}

TEST(RichToReadableText, TableCutOffStillPrinted) {
    // With no \row after c, result() closes that row and the table. Both first cells are one
    // column wide, so a gets no padding before the gap.
    EXPECT_EQ(richToReadableText("\\trowd\\intbl a\\cell bb\\cell\\row c\\cell", CodePage::Western1252),
              "a  bb\nc");
}

TEST(DisplayWidth, CombiningMarksTakeNoColumn) {
    // The acute over у takes no column: seven code points, six columns.
    EXPECT_EQ(displayWidth("ку́пить"), 6u);
    EXPECT_EQ(displayWidth(""), 0u);
}

}  // namespace
}  // namespace nerq::text
