/*
 * Tests style labels (SE) and lexeme status (NE) through evaluated requests on fixture entries.
 * The style cases cover long and short labels, pop-ups, taboo style, unknown characters shown
 * between question marks, the cap of eight characters, and borrowing from the aspect partner and
 * the base adjective. The threshold test compares a digit with the taboo level of the style layer.
 * The status cases cover labels, pop-ups, the picture shown without a status, and the phrase and
 * rarity forms.
 */
#include "lang/dictionary/article_labels.h"

#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

class Labels : public testing::ArticleEntries {
protected:
    void SetUp() override {
        add("хохма", "W=SUB\nSE=ui");
        add("жрать", "W=V\nSE=v\nPP=сожрать");
        // This entry has no SE and only IP pointing back, so its SE,T answer is borrowed from
        // жрать.
        add("сожрать", "W=V\nIP=жрать");
        add("сука", "W=SUB\nSE=dw-");
        add("пиит", "W=SUB\nSE=aQ");
        add("зело", "W=AVK\nSE=k");
        add("тачка", "W=SUB\nSE=n");
        add("быстрый", "W=ADQ\nSE=u");
        // The adverb has no SE of its own; AB1 names быстрый, whose label it borrows.
        add("быстро", "W=AVK\nAB1=быстрый");
        // Twelve characters, of which only the first eight are rendered.
        add("бла", "W=SUB\nSE=uuuuuuuuuuuu");
    }
};

// Option T gives the long label names, while no option gives the abbreviations.
TEST_F(Labels, StyleLabels) {
    expectAnswers({
        {"хохма", "SE,T", "umgangssprachlich, ironisch"},
        {"хохма", "SE", "ugs., ironisch"},
        {"жрать", "SE,C", "{\\cs189 vulgär}"},
        {"жрать", "SE,CT", "{\\cs189 vulgär}"},
        {"сука", "SE,T", "derb, Schimpfwort, abwertend"},
        {"пиит", "SE,T", "offiziell\\=/ amtlich, ?Q?"},        // unknown note character
        {"зело", "SE,T", "?k?"},                                // not a layer letter: kept as a note
        {"тачка", "SE,T", ""},                                  // "n" alone
        {"бла", "SE", "ugs., ?u?, ?u?, ?u?, ?u?, ?u?, ?u?, ?u?"},  // at most eight characters
        {"жрать", "SE,LC",
         "{\\se{\\r\\plain\\newview Stil_v\\v Erläuterung zu \"vulgär\"}\\cs189 vulgär}"},
        {"хохма", "SE,L",
         "{\\se{\\r\\plain\\newview Stil_u\\v Erläuterung zu \"ugs.\"}ugs.}, "
         "{\\se{\\r\\plain\\newview Stil_i\\v Erläuterung zu \"ironisch\"}ironisch}"},
        {"хохма", "SE,P", "{\\se{\\r\\newview Stil\\:Stilschichten\\v umgangssprachlich, ironisch\\picfn vp_ptrep.br}}"},
        {"сожрать", "SE,T", "vulgär"},                          // from the aspect partner
        {"быстро", "SE,T", "umgangssprachlich"},                // from the base adjective
    });
}

TEST_F(Labels, TabooThresholdAgainstTheStyleLayer) {
    // d is level 1, v level 2, o level 3: "\true " when the threshold digit lies below
    expectAnswers({
        {"сука", "SE,0", "\\true "},
        {"сука", "SE,1", ""},
        {"жрать", "SE,1", "\\true "},
        {"жрать", "SE,2", ""},
        {"хохма", "SE,0", ""},
    });
}

class Status : public testing::ArticleEntries {
protected:
    void SetUp() override {
        add("a", "W=SUB\nNE=AS");
        add("k", "W=SUB\nNE=K");
        add("p", "W=SUB\nNE=%H");
        add("n", "W=SUB\nNE=N15");
        add("s", "W=SUB\nNE=S");
        add("u", "W=SUB\nNE=VU");
        // The degree sign alone renders as an empty label.
        add("deg", "W=SUB\nNE=°");
        // With no NE at all, H still shows a grayed picture, while T1 gives nothing.
        add("none", "W=SUB");
        // Borrows the status of "a" through AB1.
        add("adv", "W=AVK\nAB1=a");
    }
};

TEST_F(Status, Labels) {
    expectAnswers({
        {"a", "NE,T", "veraltet, selten"},
        {"a", "NE", "AS"},
        {"k", "NE,T", "sehr alt – südslawische bzw. kirchenslawische Wurzel"},
        {"k", "NE,TS", "sehr alt, süd- bzw. kirchenslaw. Wurzel"},
        {"p", "NE,T", "in wenigstens einer Teilbedeutung historisch"},
        {"n", "NE,T", "Neologismus"},
        {"s", "NE,T", "selten"},
        {"u", "NE,h", "veraltend, weitgehend ungebräuchlich"},
        {"deg", "NE,T", ""},
        {"a", "NE,H", "{\\se{\\p\\v veraltet, selten\\picfn vp_pstrn.br}}"},
        {"none", "NE,H", "{\\pict\\grayed NePict.br}"},
        {"adv", "NE,T", "veraltet, selten"},                  // adverb: from its derivation base
    });
}

// T1 gives a phrase beginning with "Das" and T3 one beginning with "dem"; for N, the pop-up covers
// different words in each. The U forms show only the rarity in brackets and are empty for a status
// without one, as for K.
TEST_F(Status, PhrasesAndRarity) {
    expectAnswers({
        {"a", "NE,T1", "Das veraltete (seltene) "},
        {"a", "NE,T3", "dem veralteten (seltenen) "},
        {"s", "NE,T1", "Das (seltene) "},
        {"u", "NE,T3", "dem veraltenden (weitgehend ungebräuchlichen) "},
        {"none", "NE,T1", ""},
        {"n", "NE,T1",
         "Das lexikografisch noch nicht {\\se{\\p\\plain\\v unserer Wertung nach um das Jahr 2015 im Lexembestand "
         "des Russischen in der benannten Bedeutung sicher nachweisbar}allzu lang} erfasste "},
        {"n", "NE,T3",
         "dem {\\se{\\p\\plain\\v unserer Wertung nach um das Jahr 2015 im Lexembestand des Russischen in der "
         "benannten Bedeutung sicher nachweisbar}lexikografisch noch nicht allzu lang erfassten} "},
        {"s", "NE,demU", "(dem seltenen)"},
        {"a", "NE,demU", "(seltenen)"},
        {"u", "NE,HT-er,U", "(weitgehend ungebräuchlicher,)"},
        {"k", "NE,demU", ""},
        {"a", "NE,TU", "veraltet, selten"},
    });
}

}  // namespace
}  // namespace nerq::dictionary
