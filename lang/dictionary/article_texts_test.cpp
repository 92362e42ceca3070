/*
 * Checks the media, government, stored-form, link and component renderers through the fixture's
 * evaluator, on a few nouns and an aspect pair of verbs.
 */
#include "lang/dictionary/article_texts.h"

#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

class TextParts : public testing::ArticleEntries {
protected:
    void SetUp() override {
        // KMG lacks the backslash of "..\", and RDF ends with a brace that is never closed, so
        // both fallbacks are exercised.
        add("дом", "W=SUB\nKMB=S..\\Haus\nKMG=S..Haus\nRAW=д\\acu ом д\\acu ома д\\acu ому\nRDF=жил\\acu ое {зд\\acu ание} и {сад");
        // Its '"' values for RKT and KMV are answered with those of сделать, its aspect partner
        // here.
        add("делать", "W=V\nPP=сделать\nREK=t кого?\nRKT=\"\nKMV=\"");
        add("сделать", "W=V\nIP=делать\nRKT=ср. {д\\acu ело}\nKMV=S..\\Lesen");
        add("жить", "W=V\nREK=i где?");
        // It has no FG of its own, so FG falls back to the German D of its first component K1.
        add("железная дорога", "W=SUB\nV=A\nK1=железный");
        add("железный", "W=ADR\nD=eisern");
        add("пароход", "W=SUB\nFG=Dampf");
    }
};

TEST_F(TextParts, MediaItems) {
    expectAnswers({
        {"дом", "KMB", "S..\\Haus"},
        {"дом", "KMB,?", "\\true "},
        {"дом", "KMB,1", "{\\&TB(S,Haus,1)}"},
        {"дом", "KMG,1", ""},                        // no "..\": nothing to point at
        {"делать", "KMV,x", "{\\&TB(S,Lesen,x)}"},   // '"': the aspect partner's item
        {"дом", "KMD,?", ""},
    });
}

TEST_F(TextParts, GovernmentFormsAndLinks) {
    expectAnswers({
        {"делать", "REK", "t"},
        {"жить", "REK,L", "intransitiv"},
        {"делать", "REK,L (mit Akk.)", "transitiv (mit Akk.)"},
        {"дом", "REK,L", ""},
        {"дом", "RAW", "д\\acu ом д\\acu ома д\\acu ому"},
        {"дом", "RAW,T", "{\\cchs204 д\\acu ом, д\\acu ома, д\\acu ому}"},
        {"дом", "RDF", "жил\\acu ое {\\&(\"зд\\acu ание\").VS(d)} и {сад"},  // an open brace stays text
        {"делать", "RKT", "ср. {\\&(\"д\\acu ело\").VS(d)}"},
        {"железная дорога", "FG", "eisern"},
        {"пароход", "FG", "Dampf"},
    });
}

}  // namespace
}  // namespace nerq::dictionary
