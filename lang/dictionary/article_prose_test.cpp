/*
 * Tests the prose renderers (derivation bases, Latin terms, Aktionsart tables and first names) and
 * the T record renderer. Each test builds small entries from key/value text in SetUp, asks
 * requests of them, and compares the answers with exact rich-text strings. The record test also
 * calls formattedDate directly.
 */
#include "lang/dictionary/article_prose.h"

#include "lang/dictionary/article_records.h"
#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

// Builds the link markup expected in answers from an entry name and its argument string.
std::string link(std::string_view name, std::string_view arguments) {
    return "{\\&(\"" + std::string(name) + "\").VS(" + std::string(arguments) + ")}";
}

class Prose : public testing::ArticleEntries {
protected:
    void SetUp() override {
        // Bases are taken only before the "|", so "сам" never shows up in the answers.
        add("дом", "W=SUB\nAB1=\"|сам\nAB2=°");  // notes after "|" are no part of the bases
        add("домик", "W=SUB\nAB1=дом+дома+доме\nAB2=ик|суффикс+%ок\nAB3=ка");
        add("ух", "W=INT\nAB1=°\nAB2=°");
        add("без", "W=PRP");
        // The dagger marks inside the value exercise the term and group separators of renderLatin.
        add("железо", "W=SUB\nLAT=Ferrum†Fe‡Metallum");
        add("железный", "W=ADR\nBV=железо");
        // This value is a reference to the entry named by B.
        add("стальной", "W=ADR\nLAT=&B\nB=сталь");
        add("сталь", "W=SUB\nLAT=Chalybs");
        add("говорить", "W=V\nLA=заговорить|начать+поговорить+проговорить");
        add("заговорить", "W=V\nAA=ING");
        add("поговорить", "W=V\nAA=DEL&[AB1]");
        add("разговор", "W=SUB\nAB2=говорить");
        add("Петров", "W=SUF\nG=m\nO=Пётр\nO2=x");
        add("Анна", "W=SUV\nG=f\nO=Анна");
        add("т", "W=SUB\nT=NQ 09A15 1");
        add("т2", "W=SUB\nT=NQ 9A15 1");
        add("у", "W=SUB\nU=08306");
        add("ч", "W=SUB\nU=08306\nCHG=1");
    }
};

// домик shows alternatives joined with " bzw. " and bases joined with ", " and " und ". The "L?"
// option only answers whether bases exist.
TEST_F(Prose, DerivationBases) {
    expectAnswers({
        {"дом", "AB1,L", (link("дом", "102,d") +
                          " und einer ansonsten kaum als selbstständige Wortform in Erscheinung tretenden Einheit").c_str()},
        {"домик", "AB1,L", (link("дом", "102,dk") + "\\~/ " + link("дома", "102,dk") + " bzw. " + link("доме", "102,dk") + ", " + link("ик", "102,dk") +
                            " bzw. " + link("ок", "102,dk") + " und " + link("ка", "102,d")).c_str()},
        {"ух", "AB1,L", "ansonsten kaum als selbstständige Wortformen in Erscheinung tretenden Einheiten"},
        {"без", "AB1,L", ""},
        {"домик", "AB1,L?", "\\true "},
    });
}

TEST_F(Prose, Latin) {
    const std::string clip1 = "{\\se{\\m SetClipB('Ferrum',1031)\\picfn\\tp\\posyb copyRD.br\\v diese lateinische "
                              "Entsprechung in die Zwischenablage kopieren}}Ferrum";
    const std::string clip2 = "{\\se{\\m SetClipB('Fe',1031)\\picfn\\tp\\posyb copyRD.br\\v diese lateinische "
                              "Entsprechung in die Zwischenablage kopieren}}Fe";
    expectAnswers({
        {"железо", "LAT", "Ferrum,Fe;Metallum"},
        {"железо", "LAT,P", "Ferrum\\par\rFe\\par\rMetallum"},
        {"железный", "LAT", "Ferrum,Fe;Metallum"},  // from the base-variant entry
        {"стальной", "LAT", "Chalybs"},             // "&B": the value of the entry B names
        {"без", "LAT,C", ""},
    });
    // Only the start of the answer is compared: the first two clipboard links and the separator
    // between them.
    EXPECT_EQ(ask("железо", "LAT,C").substr(0, clip1.size() + 2 + clip2.size()), clip1 + ", " + clip2);
}

// The expected table has one row per related verb. Verbs with an AA value get their Aktionsart
// label, and verbs without one get an empty cell.
TEST_F(Prose, AktionsartTable) {
    const std::string start = "\\s1 Beachte auch Aktionsartbeziehungen wie:\\par\\trowd\\trgaph70\\trbrdrv\\brdrs\\trbrdrt"
                              "\\brdrs\\clshdng10000\\clcfpat24\\cellx4500\\clshdng10000\\clcfpat24\\cellx-1\\intbl";
    const std::string table = start + link("заговорить", ",>-fd") + "\\cell{\\se{\\r <AAING:[заговорить]}ingressiv}\\cell" +
                              "\\row\\trbrdrt" + link("поговорить", ",>-fd") +
                              "\\cell{\\se{\\r <AADEL&[AB1][поговорить]}delimitativ}\\cell\\row" +
                              link("проговорить", ",>-fd") + "\\cell\\cell\\trbrdrb\\brdrs\\row";
    expectAnswers({
        {"говорить", "LA", "заговорить|начать+поговорить+проговорить"},
        {"говорить", "LA,T", table.c_str()},
        {"разговор", "LA,T", table.c_str()},  // from the second derivation base
        {"без", "LA,T", ""},
    });
}

TEST_F(Prose, FirstNames) {
    expectAnswers({
        {"Петров", "O", "Пётр (мужск\\acu ое \\gra имя)"},
        {"Анна", "O,d", (link("Анна", ",d") + " (ж\\acu енское \\gra имя)").c_str()},
        {"без", "O", ""},
    });
}

// т2's date "9A15" has only four characters, so "DF" wraps it in "?". у has no T and no CHG, so
// its record is "X " plus U. ч has CHG, so it gets none.
TEST_F(Prose, Records) {
    expectAnswers({
        {"т", "T", "NQ 09A15 1"},
        {"т", "T,B", "NQ"},
        {"т", "T,D", "09A15"},
        {"т", "T,DF", "15.10.2009"},
        {"т2", "T,DF", "?9A15?"},
        {"т", "T,S", "1"},
        {"у", "T", "X 08306"},
        {"у", "T,DF", "06.3.2008"},
        {"ч", "T", ""},
        {"у", "U,F", "06.3.2008"},
    });
    // "D" is not a month code, and "0710" is not five characters long.
    EXPECT_EQ(formattedDate("07D01"), std::nullopt);
    EXPECT_EQ(formattedDate("0710"), std::nullopt);
}

}  // namespace
}  // namespace nerq::dictionary
