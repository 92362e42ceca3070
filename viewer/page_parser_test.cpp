/*
 * Checks parsePage by turning markup into a Page and comparing the helper descriptions of its body
 * and tool bar with expected strings. The markup is written in UTF-8 and goes through pageBytes
 * before parsing; the huge-page and random-byte tests pass their bytes directly. The tables of
 * well-formed constructs must parse without any error line. The broken pages must still give the
 * readable rest together with an error line whose start is fixed. Two further tests cover the
 * one-megabyte cut and random bytes, which must never leave a control byte in shown text.
 */
#include "viewer/page_parser.h"

#include <gtest/gtest.h>

#include "viewer/viewer_test_util.h"

namespace nerq::viewer {
namespace {

using testing::describeBody;
using testing::describeToolBar;
using testing::pageBytes;

// One row of the body table. In `body`, quoted strings are text runs, " | " separates paragraphs
// and braces after a run list its formatting, as the rows below show.
struct BodyCase {
    const char* what;
    const char* markup;  // UTF-8; see pageBytes
    const char* body;    // describeBody
};

// Markup → paragraphs, for every construct the player's pages and the authors' question texts use.
const BodyCase kBodyCases[] = {
    {"paragraphs end at \\par, at a backslash before the line end and at the end of the text",
     "eins\\par zwei\\\r\ndrei\\", R"("eins" | "zwei" | "drei")"},
    {"line ends without a backslash are no text", "ein\r\nWort", R"("einWort")"},
    {"an empty line is an empty paragraph", "a\\\r\n\\\r\nb", R"("a" |  | "b")"},
    {"the mark line of the page is dropped", "§\r\nText", R"("Text")"},
    {"a section sign inside the text stays", "§ 3", R"("§ 3")"},
    {"bold, italic and underline, in groups and switched off", "a{\\b b}{\\i c}\\ul d\\ul0 e\\ulnone f",
     R"("a" "b"{b} "c"{i} "d"{u} "ef")"},
    {"size and colour from the standard table", "\\pard\\plain\\fs14\\cf6 Modus", R"("Modus"{fs14#176,24,24})"},
    {"a page's own colour table", "{\\colortbl ;\\red10\\green20\\blue30;}\\cf1 x\\cf0 y\\cf9 z",
     R"("x"{#10,20,30} "yz")"},
    {"\\plain ends all formatting", "{\\b\\i\\fs30 a\\plain b}", R"("a"{bifs30} "b")"},
    {"character styles map to our style sheet", "im Modus {\\cs102 Lernen} fort",
     R"("im Modus " "Lernen"{cs1} " fort")"},
    {"tabs", "\\tab 12\\tab x", R"(TAB "12" TAB "x")"},
    {"code pages switch by group", "{\\cchs204 дом} Haus {\\cchs0 Bär}", R"("дом Haus Bär")"},
    {"stress marks stand over the vowel", "{\\cchs204 д\\acu ом, з\\gra амок}", "\"до\u0301м, за\u0300мок\""},
    {"a stress mark in Western text is dropped", "H\\acu aus", R"("Haus")"},
    {"control symbols", "a\\~b\\{c\\}\\\\d\\-e\\_f",
     "\"a\u00A0b{c}\\d"
     "e-f\""},
    {"unknown control words are skipped, with their blank",
     "\\cred52971210\\xpnd1\\nopp\\nonp Frage\\brdrbtw\\shading10000\\frobnicate12 !", R"("Frage!")"},
    {"destinations that hold no text", "{\\info %§R\\\\MALVEX.EXE% C:\\\\x.key 120}{\\*\\foo bar}Text", R"("Text")"},
    {"a line end inside a skipped group or the tool bar ends no paragraph",
     "{\\info a\\\r\nb}{\\toolbutton Close(P) \\v x\\\r\n\\picfn vp_ende;}Text", R"("Text")"},
    {"a title without its group ends at the line end", "\\pgtitle Titel\\\r\nText", R"("Text")"},
    {"pictures by name", "\\s1{\\pict testara.br\\tp}\\", R"(PIC(testara.br))"},
    {"page frame, solution box and hint box",
     "\\s1\\s41 Frage\\\r\n\\box0\\brdrbtw\\box\\shading10000\\cfpat13\\brdrcf6  falsch\\\r\n\\box0 \\s43 "
     "Hinweis\\\r\n\\box0\\\r\nEnde",
     R"(frame:"Frage" | solution:" falsch" | hint:"Hinweis" |  | "Ende")"},
    {"centred paragraph", "\\qc Mitte\\par\\ql links", R"(centre:"Mitte" | "links")"},
    {"an input field of the Latin code page, last of its mask",
     "\\s1\\ql Das {\\cchs0{\\se{\\inp DDESendInp(\"testara\",\"Key04D2DDE\") \\plain}Haus\\absw6000}} ist alt.\\",
     R"("Das " FIELD(0 w50 "Haus" DDESendInp(testara,Key04D2DDE)) " ist alt.")"},
    {"a Cyrillic field keeps its stress written in the field's text",
     "{\\cchs204{\\se{\\inp DDESendInp(\"testara\",\"Key04D2DDE\") \\plain}м\\acu ама\\absw1200}}",
     R"(FIELD(0 cyr w10 "м\acu ама" DDESendInp(testara,Key04D2DDE)))"},
    {"two fields: the first without macro",
     "{\\cchs0{\\se{\\inp \\plain}a\\absw240}}-{\\cchs204{\\se{\\inp DDESendInp(\"t\",\"K\") \\plain}\\absw360}}",
     R"(FIELD(0 w2 "a") "-" FIELD(1 cyr w3 "" DDESendInp(t,K)))"},
    {"a memo field with its lines", "{\\cchs204{\\se{\\inp\\lines3 DDESendInp(\"t\",\"K\") \\plain}раз\\par два}}",
     "FIELD(0 cyr w0 lines3 \"раз\n"
     "два\" DDESendInp(t,K))"},
    {"a named field, its value without the blanks around it", "{\\se{\\inp\"studnam\"}\\absw5400  Anna Ivanova }\\",
     R"(FIELD(0 studnam w45 "Anna Ivanova"))"},
    {"check boxes and radio buttons of a choice menu",
     "\\s1\\s41 {\\se\\cb19{\\ck\"c_1\"\\key 1}}rot \\\r\n{\\se\\cb19{\\cr\"r_2\"\\key 2}}blau \\",
     R"(frame:CHECK(0 c_1 key1) "rot " | frame:RADIO(1 r_2 key2) "blau ")"},
    {"a macro button with picture and caption",
     "{\\se{\\m DDESendMacro(\"testara\",\"Key04D2DDE\",\"$Qu_3$\")\\brdrra\\picfn EXC.br\\posyl\\tp}  3: Was "
     "{\\cchs204 это}?}\\",
     R"(BUTTON(DDESendMacro(testara,Key04D2DDE,"$Qu_3$") pic EXC.br "3: Was это?"))"},
    {"the solution button: a stress inside its quoted text belongs to it, the word after it does not",
     "{\\se{\\m ShowSol(136,\"d\\acu om \"\"x\"\"\")\\c\"solpr2\"}}\\", R"(BUTTON(ShowSol(136,"d\acu om ""x""")))"},
};

// Every well-formed construct must also leave page.errors empty; errors.front() in the message is
// evaluated only when that expectation fails, so only when errors is non-empty.
TEST(PageParser, BodyTable) {
    for (const BodyCase& c : kBodyCases) {
        const Page page = parsePage(pageBytes(c.markup));
        EXPECT_EQ(describeBody(page), c.body) << c.what;
        EXPECT_TRUE(page.errors.empty()) << c.what << ": " << page.errors.front();
    }
}

// A whole problem page header as the player writes it: the mark line, an info group, the title
// group, the page events with a close event after "\on Close:", and a tool bar of six buttons
// separated by semicolons.
TEST(PageParser, TitleToolBarAndEvents) {
    const std::string markup = pageBytes(
        "§\r\n{\\info %§R\\\\MALVEX.EXE% C:\\\\kurs\\\\l1.key 1234}\r\n\\cred52971210\\xpnd1\\nopp\\nonp\r\n"
        "{\\pgtitle Lektion Übung 1}\r\n"
        "\\pard\\plain\\fs14\\cf6 Modus:  Lernen ohne Hilfe  / Frage Nr. 3 von 10\\\r\n"
        "{\\pageevent DDESendHandle(\"testara\",\"Key04D2DDE\"); Activate(0); StatusText(\"\") "
        "\\on Close: DDESendMacro(\"testara\",\"Key04D2DDE\",\"$End$\")}\r\n"
        "{\\toolbutton\\plain Close(P) \\key Shift Esc\\v Übung und Testara beenden\\sb20\\picfn vp_ende; "
        "\\v Sie sind am Dateianfang\\picfn vp_prvp0; "
        "DDESendMacro(\"testara\",\"Key04D2DDE\",\"$Break$\")\\key Esc\\v Übung unterbrechen\\sb20\\picfn BREAK.BR; "
        "DDESendInp(\"testara\",\"Key04D2DDE\")\\key Enter\\v Antwortbestätigung\\sb5\\picfn Vp_OKBtn; "
        "SetKyrKbLayout()\\v Tastaturlayout\\sb20\\picfn vp_keyl; "
        "ShowPage(\"L1H\",\"n\")\\v Hilfe/Übungsschwerpunkt\\picfn vp_ehlp; }\r\n");
    // The mark line, info group and unknown control words must leave only the status line as body
    // text.
    const Page page = parsePage(markup);
    EXPECT_EQ(page.title, "Lektion Übung 1");
    EXPECT_TRUE(page.hintExpanded);
    // describeToolBar joins buttons with " ; ". The second button has no macro and no \key, so
    // both its macro and key[] come out empty while its tip and picture stay.
    EXPECT_EQ(describeToolBar(page),
              "Close(P) key[Shift Esc] tip[Übung und Testara beenden] pic[vp_ende] ; "
              " key[] tip[Sie sind am Dateianfang] pic[vp_prvp0] ; "
              "DDESendMacro(testara,Key04D2DDE,\"$Break$\") key[Esc] tip[Übung unterbrechen] pic[BREAK.BR] ; "
              "DDESendInp(testara,Key04D2DDE) key[Enter] tip[Antwortbestätigung] pic[Vp_OKBtn] ; "
              "SetKyrKbLayout() key[] tip[Tastaturlayout] pic[vp_keyl] ; "
              "ShowPage(L1H,n) key[] tip[Hilfe/Übungsschwerpunkt] pic[vp_ehlp]");
    // The events are split at the semicolons into three calls; the close event is kept apart in
    // onClose and not in events.
    EXPECT_EQ(testing::describeMacros(page.events), "DDESendHandle(testara,Key04D2DDE);Activate(0);StatusText(\"\")");
    EXPECT_EQ(testing::describeMacros(page.onClose), "DDESendMacro(testara,Key04D2DDE,\"$End$\")");
    EXPECT_EQ(describeBody(page), R"("Modus:  Lernen ohne Hilfe  / Frage Nr. 3 von 10"{fs14#176,24,24})");
    EXPECT_TRUE(page.errors.empty());
}

// A statistics page: its page event group holds only a close event, so events stays empty while
// onClose is filled.
TEST(PageParser, StatisticsPage) {
    const std::string markup = pageBytes(
        "§\r\n\\cred52971210\\nonp\\nopp\r\n{\\pgtitle Statistik zur Lektion l1}\r\n"
        "{\\pageevent  \\on Close: DDESendMacro(\"testara\",\"Key04D2DDE\",\"$End$\")}\r\n"
        "{\\toolbutton\\plain Close(P) \\key Shift Esc\\v Übung und Testara beenden\\sb20\\picfn vp_ende;}\r\n"
        "\\s1{\\pict testara.br\\tp}\\\r\n"
        "Sie haben alle 4 Fragen im Modus {\\cs102 Lernen ohne Hilfe } teilweise mehrfach beantwortet.\\\r\n"
        "\\s32\\tab  3, das sind  75\xC2\xA0%, richtig und\\\r\n"
        "{\\se{\\m DDESendMacro(\"testara\",\"Key04D2DDE\",\"$Exit$\")\\brdrra\\picfn DOOROPEN.br\\posyl\\tp}"
        "\\tab diese Übung beenden\\tab}\\\r\n");
    const Page page = parsePage(markup);
    EXPECT_EQ(page.title, "Statistik zur Lektion l1");
    EXPECT_TRUE(page.events.empty());
    EXPECT_EQ(testing::describeMacros(page.onClose), "DDESendMacro(testara,Key04D2DDE,\"$End$\")");
    EXPECT_EQ(describeToolBar(page), "Close(P) key[Shift Esc] tip[Übung und Testara beenden] pic[vp_ende]");
    // The UTF-8 no-break space in the markup stays in the text as is, and the tabs around the
    // button's caption are not part of the caption.
    EXPECT_EQ(describeBody(page),
              "PIC(testara.br) | \"Sie haben alle 4 Fragen im Modus \" \"Lernen ohne Hilfe \"{cs1} "
              "\" teilweise mehrfach beantwortet.\" | TAB \" 3, das sind  75\u00A0%, richtig und\" | "
              "BUTTON(DDESendMacro(testara,Key04D2DDE,\"$Exit$\") pic DOOROPEN.br \"diese Übung beenden\")");
    EXPECT_TRUE(page.errors.empty());
}

// markup is a std::string rather than a pointer so a case can hold NUL bytes.
struct BrokenCase {
    const char* what;
    std::string markup;
    const char* error;  // the start of the first error line
    const char* body;   // what is still shown
};

// Broken pages still give a page: the part that can be read, and an error line that says what is wrong.
TEST(PageParser, BrokenPages) {
    // 1000 nested groups, far past kMaxGroupDepth (200); the text at the bottom must still be
    // shown once.
    const std::string deep = std::string(1000, '{') + "tief" + std::string(1000, '}');
    // Counts in the messages follow the input: "a}}b" closes 2 groups too many, and the binary
    // case holds NUL, 0x01 and 0x7F, 3 control bytes in all, which are dropped from
    // "Te\0x\x01t\x7F" to leave "Text". An unreadable macro still yields the button with an empty
    // macro and its caption.
    const BrokenCase cases[] = {
        {"a brace closed that was never opened", "a}}b", "Die Seite schließt 2 Klammern", R"("ab")"},
        {"groups left open", "{\\b fett{\\i schräg", "Der Seite fehlen 2 schließende Klammern",
         R"("fett"{b} "schräg"{bi})"},
        {"binary bytes", std::string("Te\0x\x01t\x7F", 7), "Die Seite enthält 3 Steuerzeichen", R"("Text")"},
        {"groups nested too deep", deep, "Die Seite ist tiefer als 200 Klammerebenen", R"("tief")"},
        {"a macro with an open quote", "{\\se{\\m DDESendMacro(\"t\",\"K}Knopf}",
         "Schaltfläche: Makro nicht lesbar ab „DDESendMacro(", R"(BUTTON( "Knopf"))"},
        {"a close event of another kind", "{\\pageevent \\on Open: Close(P)}x",
         "Unbekanntes Seitenereignis „Open: Close(P)“", R"("x")"},
    };
    // ASSERT_FALSE returns from the whole test when a case has no error, so errors.front() below
    // is never called on an empty list.
    for (const BrokenCase& c : cases) {
        const Page page = parsePage(pageBytes(c.markup));
        ASSERT_FALSE(page.errors.empty()) << c.what;
        EXPECT_TRUE(page.errors.front().starts_with(c.error)) << c.what << ": " << page.errors.front();
        EXPECT_EQ(describeBody(page), c.body) << c.what;
    }
}

// Each repeat of "{\b Wort} \par " is 15 bytes, so about 1048576 / 15 ≈ 69900 paragraphs lie
// before the cut, more than the 50000 expected; the error line must come first.
TEST(PageParser, APageAboveOneMegabyteIsCutAndSaysSo) {
    std::string huge;
    while (huge.size() < kMaxPageBytes + 1000) huge += "{\\b Wort} \\par ";
    const Page page = parsePage(huge);
    ASSERT_FALSE(page.errors.empty());
    EXPECT_TRUE(page.errors[0].starts_with("Die Seite ist zu groß")) << page.errors[0];
    EXPECT_GT(page.paragraphs.size(), 50000u);
}

// 200 rounds of 400 pseudo-random bytes mixing markup pieces with raw bytes; the test checks that
// parsing returns and that no shown text run contains a byte below 0x20.
TEST(PageParser, ArbitraryBytesNeverBreakTheReader) {
    std::string bytes;
    // A fixed seed makes every run of the test produce the same bytes, so a failure can be
    // repeated.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        bytes.clear();
        for (int i = 0; i < 400; ++i) {
            // Linear congruential step; its higher bits are used below because they vary more than
            // the low ones.
            seed = seed * 1664525u + 1013904223u;
            constexpr std::string_view alphabet = "{}\\\\;\"se inp m ck pageevent toolbutton on Close: a\xE4\x00\r\n";
            // About one byte in three is a raw byte from the seed's upper bits; the others are
            // taken from the alphabet of markup fragments.
            bytes += (seed >> 24) % 3 == 0 ? char(seed >> 16) : alphabet[(seed >> 8) % alphabet.size()];
        }
        const Page page = parsePage(bytes);
        for (const Paragraph& p : page.paragraphs)
            for (const Inline& item : p.items)
                if (const auto* run = std::get_if<TextRun>(&item)) {
                    // Bytes of UTF-8 sequences are 0x80 or above and pass; only control bytes
                    // below 0x20 would fail.
                    for (const char c : run->text)
                        ASSERT_GE(static_cast<unsigned char>(c), 0x20u) << describeBody(page);
                }
    }
}

}  // namespace
}  // namespace nerq::viewer
