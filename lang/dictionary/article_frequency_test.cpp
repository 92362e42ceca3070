/*
 * Checks frequency rendering on fixture entries covering the word-set letters, phraseology
 * classes, a bare rank, and combinations of taboo and status. The first test covers the plain FW
 * answer and rank padding; the second covers the text and pop-up forms.
 */
#include "lang/dictionary/article_frequency.h"

#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

class Frequency : public testing::ArticleEntries {
protected:
    void SetUp() override {
        // The rank part 120 of "120;x" is what appears in this entry's texts.
        add("e", "W=SUB\nFW=E\nFQ=120;x");
        add("k", "W=SUB\nFW=K");
        add("p2", "W=WDG\nFW=P2");
        add("p2v", "W=WDG\nFW=P2\nSE=v");
        add("p", "W=WDG\nFW=P\nNE=A");
        // This entry has FQ but no FW, so it reaches the rank case of rendered.
        add("rank", "W=SUB\nFQ=77");
        add("taboo", "W=SUB\nSE=o");
        add("tabooOld", "W=SUB\nSE=o\nNE=A");
        // Only a status: FW,P without n is empty, while FW,Pn shows the status with VP_CAL.br.
        add("old", "W=SUB\nNE=A");
        add("s", "W=SUB\nFW=S");
    }
};

// Without P or T, the answer is the stored class, or else the rank padded to the 2-7 width. Width
// 1 leaves it unpadded, and an entry with neither value gives nothing.
TEST_F(Frequency, StoredValueAndPaddedRank) {
    expectAnswers({
        {"e", "FW", "E"},
        {"rank", "FW", "77"},
        {"rank", "FW,5", "00077"},
        {"rank", "FW,1", "77"},
        {"old", "FW,5", ""},
    });
}

TEST_F(Frequency, TextsAndPopups) {
    // p2v's taboo selects VP_FREQ2v.br, and option h removes the \line that the p2 pop-up keeps.
    expectAnswers({
        {"e", "FW,T", "gehört zum kommunikativen Grundwortschatz (Platzziffer 120)"},
        {"e", "FW,P", "{\\se{\\r\\popup <WordSetE:[{\\&1}]\\v gehört zum kommunikativen Grundwortschatz (Platzziffer 120)"
                      "\\picfn\\posyb vp_diagr.br}}"},
        {"p2", "FW,P",
         "{\\se{\\p\\v zu den allgemein gebräuchlichen phraseologischen Einheiten\\line des Russischen zu rechnen"
         "\\picfn\\posyb\\tp VP_FREQ2.br}}"},
        {"p2v", "FW,Ph",
         "{\\se{\\p\\v zu den allgemein gebräuchlichen phraseologischen Einheiten des Russischen zu rechnen, gehört "
         "aber zum Tabuwortschatz\\picfn\\posyb\\tp VP_FREQ2v.br}}"},
        {"p", "FW,Tn", "Wendung\\par veraltet"},
        {"p", "FW,Tnh", "Wendung; veraltet"},
        {"rank", "FW,T", "mit Platzziffer 77 eines der häufigeren Wörter des Russischen"},
        {"rank", "FW,P", "{\\se{\\r\\popup <WordFreq:[{\\&1}]\\v mit Platzziffer 77 eines der häufigeren Wörter des "
                         "Russischen\\picfn\\posyb\\tp vp_diagr.br}}"},
        {"taboo", "FW,P", "{\\se{\\p\\v gehört zum Tabuwortschatz\\picfn\\posyb\\tp HndDn.br}}"},
        {"tabooOld", "FW,Pn", "{\\se{\\p\\v veraltet, gehört zum Tabuwortschatz\\picfn\\posyb\\tp VP_CALv.br}}"},
        {"old", "FW,Pn", "{\\se{\\p\\v veraltet\\picfn\\posyb\\tp VP_CAL.br}}"},
        {"old", "FW,P", ""},
        {"k", "FW,T", "gehört zum Kommunikationswortschatz"},
        {"s", "FW,Th",
         "in der gemeinsamen Schnittmenge von vierbändigem Akademie-Wörterbuch, Orthografischem Wörterbuch, dem "
         "dreibändigen Wörterbuch von \\cchs204 Тальцева \\cchs0 und einem aktuellen Frequenzwörterbuch enthalten"},
    });
}

}  // namespace
}  // namespace nerq::dictionary
