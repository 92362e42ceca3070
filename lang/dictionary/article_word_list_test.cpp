/*
 * Checks word-list rendering through the fixture: separators, paragraph breaks, styles, plain and
 * aspect links, rarity, columns, the taboo threshold and notes. Expected answers are built with
 * link(), which writes the viewer link that a linked item becomes.
 */
#include "lang/dictionary/article_word_list.h"

#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

class WordLists : public testing::ArticleEntries {
protected:
    void SetUp() override {
        // L has five items for running text and columns; UR holds a paragraph break; ZB holds two
        // items sharing a headword and the current entry itself; KX holds a "%"-marked item and a
        // qualified duplicate for plain mode.
        add("дом", "W=SUB\nL=а+б+в+г+д\nUR=а+_+б+в\nZB=замок (1)+замок (2)+дом\nKX=%а+б+б (2)+дом");
        // NE ending in U gives the "ungebräuchlich" note and в's NE=S the "selten" one; in these
        // tests б's SE=v makes it fall out at t1 but not at t2.
        add("а", "W=SUB\nNE=AU");
        add("б", "W=SUB\nSE=v");
        add("в", "W=SUB\nNE=S");
        // Notes follow "|": "%вт%" shows as "вт", and "г|%" has a note of "%" only, which counts
        // as none.
        add("неделя", "W=LST\nL=а|пн+б+в|%вт%+_+г|%");
    }
};

std::string link(std::string_view name, std::string_view arguments) {
    return "{\\&(\"" + std::string(name) + "\").VS(" + std::string(arguments) + ")}";
}

TEST_F(WordLists, OneColumnWithSeparatorsAndParagraphs) {
    // A format without separators uses ", " and " und "; "ZB,=cs12=d" puts the style before the
    // arguments and adds "k" for neighbours with the same headword. A number at the front of the
    // options, as "3", answers only that item.
    expectAnswers({
        {"дом", "L,d", (link("а", ",d") + ", " + link("б", ",d") + ", " + link("в", ",d") + ", " + link("г", ",d") +
                        " und " + link("д", ",d")).c_str()},
        {"дом", "L,d, / , oder ", (link("а", ",d") + " / " + link("б", ",d") + " / " + link("в", ",d") + " / " +
                                   link("г", ",d") + " oder " + link("д", ",d")).c_str()},
        {"дом", "UR,f", (link("а", ",f") + ";{\\sa60\\par }" + link("б", ",f") + " und " + link("в", ",f")).c_str()},
        {"дом", "ZB,=cs12=d", (link("замок (1)", "12,dk") + ", " + link("замок (2)", "12,dk") + " und {\\b" +
                               link("дом", "12,d") + "}").c_str()},
        {"дом", "KX,i", "{\\cchs204 а}, {\\cchs204 б} und {\\cchs204 \\cf8 дом}"},
        {"дом", "L,!", "{\\&(\"а\").RSF(ASP,2fd)}, {\\&(\"б\").RSF(ASP,2fd)}, {\\&(\"в\").RSF(ASP,2fd)}, "
                       "{\\&(\"г\").RSF(ASP,2fd)} und {\\&(\"д\").RSF(ASP,2fd)}"},
        {"дом", "L,3?", (link("в", ",") + " {\\cchs0 (selten)}").c_str()},  // "3" selects the item
        {"дом", "UR,?", (link("а", ",") + " {\\cchs0 (ungebräuchlich)};{\\sa60\\par }" + link("б", ",") + " und " +
                         link("в", ",") + " {\\cchs0 (selten)}").c_str()},
    });
}

// Each column is one cell with its items joined by "\line ", and text after the column digit
// follows "\trowd".
TEST_F(WordLists, Columns) {
    // five items in two columns: the first column takes three
    expectAnswers({
        {"дом", "L,d,2", ("\\trowd\\cellx-2\\cellx-1\\intbl " + link("а", ",d") + "\\line " + link("б", ",d") + "\\line " +
                          link("в", ",d") + "\\cell " + link("г", ",d") + "\\line " + link("д", ",d") +
                          "\\cell\\row\\intbl0 ").c_str()},
        {"дом", "L,d,3\\trgaph70", ("\\trowd\\trgaph70\\cellx-3\\cellx-2\\cellx-1\\intbl " + link("а", ",d") + "\\line " +
                                    link("б", ",d") + "\\cell " + link("в", ",d") + "\\line " + link("г", ",d") +
                                    "\\cell " + link("д", ",d") + "\\cell\\row\\intbl0 ").c_str()},
    });
}

TEST_F(WordLists, TabooItemsLeftOutWithANote) {
    // The note is the German text that tabooNote writes, given here in UTF-8.
    const std::string note = " {\\se{\\r\\newview\\plain Projekteinstellungen\\v Substandartismen werden durch die "
                             "gewählten Projekteinstellungen unterdrückt\\line Klick: Einstellungen ändern}...} ";
    // At t1 б is left out and the note is appended; at t2 it stays and no note appears.
    expectAnswers({
        {"дом", "UR,dt1", (link("а", ",d") + ";{\\sa60\\par }" + link("в", ",d") + note).c_str()},
        {"дом", "UR,dt2", (link("а", ",d") + ";{\\sa60\\par }" + link("б", ",d") + " und " + link("в", ",d")).c_str()},
    });
}

// An item's note after "|" follows it through the format's note template, "%" signs removed.
TEST_F(WordLists, NotesThroughTheTemplate) {
    const std::string a = link("а", ",d") + "{\\cf4  (пн)}";
    const std::string c = link("в", ",d") + "{\\cf4  (вт)}";
    // The separators use "\'2c" for a comma, as a literal comma would end the separator. A bare
    // "L" with no format answers the stored list text unrendered.
    expectAnswers({
        {"неделя", "L,d,\\'2c , und ,{\\cf4  (%1 )}",
         (a + "\\'2c " + link("б", ",d") + "\\'2c " + c + ";{\\sa60\\par }" + link("г", ",d")).c_str()},
        // a template without "%1 " and a list without template show no notes
        {"неделя", "L,d,; ,; ,{\\cf4 (%1)}",
         (link("а", ",d") + "; " + link("б", ",d") + "; " + link("в", ",d") + ";{\\sa60\\par }" + link("г", ",d"))
             .c_str()},
        {"неделя", "L,d",
         (link("а", ",d") + ", " + link("б", ",d") + ", " + link("в", ",d") + ";{\\sa60\\par }" + link("г", ",d"))
             .c_str()},
        // the template is the rest of the format, commas and all; a note of "%" signs only is none
        {"неделя", "L,i,2,,%1 , ",
         "\\trowd\\cellx-2\\cellx-1\\intbl {\\cchs204 а}пн, \\line {\\cchs204 б}\\line "
         "{\\cchs204 в}вт, \\cell _\\line {\\cchs204 г}\\cell\\row\\intbl0 "},
        {"неделя", "L,1d,,,(%1 )", (link("а", ",d") + "(пн)").c_str()},
        {"неделя", "L", "а+б+в+_+г"},
    });
}

}  // namespace
}  // namespace nerq::dictionary
