/*
 * Tests the synonym and duplicate renderers on small entry sets. Each test compares the rich-text
 * answers of SY and DUB requests with exact expected strings. They cover leaving out the entry
 * itself and repeated names, hiding or showing substandard ("%") names, and the group head. They
 * also cover sub-synonyms shown as pop-ups after "|", near-synonym groups after a lone "=", and
 * the duplicate sentences.
 */
#include "lang/dictionary/article_relations.h"

#include "lang/dictionary/article_test_util.h"

namespace nerq::dictionary {
namespace {

// Builds the link markup expected in answers from an entry name and its argument string.
std::string link(std::string_view name, std::string_view arguments) {
    return "{\\&(\"" + std::string(name) + "\").VS(" + std::string(arguments) + ")}";
}

class Synonyms : public testing::ArticleEntries {
protected:
    void SetUp() override {
        // The list repeats "здание" and contains the entry itself, so both leaving-out rules are
        // tested; "%хата" is substandard.
        add("дом", "W=SUB\nSY=здание+%хата+дом+здание");
        // здание's DD names дом, so the synonym field of здание comes from дом, the group head.
        add("здание", "W=SUB\nDD=дом");
        add("хата", "W=SUB\nSE=u");
        add("изба", "W=SUB\nSY=%хата");
        add("жрать", "W=V\nSY=есть+лопать");
        add("лопать", "W=V\nSE=v");
        add("один", "W=SUB");
        add("дубль", "W=SUB\nDUB=один");
    }
    // The note that ends a field when substandard synonyms are hidden; it links to the settings
    // page.
    const std::string substandard =
        " {\\se{\\m\\plain ShowPage(Projekteinstellungen,N)\\v Die Anzeige der Substandartismen ist "
        "unterdrückt.\\line Einstellungen ändern...}Substandard}";
};

// Without "P", хата is replaced by the substandard note. "SY,2" is the second synonym counted with
// the substandard one, and "SY,3" is past the end. The "t1" threshold leaves out лопать and adds a
// taboo note.
TEST_F(Synonyms, Field) {
    expectAnswers({
        // the entry itself and repeated names are left out; the substandard item is announced
        {"дом", "SY", ("Synonymfeld {\\cchs204 дом}:\\par\\sa100\\cchs204 " + link("здание", ",d") + "\\cchs0 \\par weitere im" +
                       substandard).c_str()},
        {"дом", "SY,P", ("Synonymfeld {\\cchs204 дом}:\\par\\sa100\\cchs204 " + link("здание", ",d") + " und " +
                         link("хата", ",d")).c_str()},
        // from the group head: the head is one of the synonyms
        {"здание", "SY,P", ("Synonymfeld {\\cchs204 дом\\~{\\f5 ®} здание}:\\par\\sa100\\cchs204 " + link("дом", ",d") +
                            " und " + link("хата", ",d")).c_str()},
        {"изба", "SY", ("Synonymfeld {\\cchs204 изба}:\\par\\sa100\\cchs204 Es gibt ähnliche im" + substandard).c_str()},
        {"один", "SY", ""},
        {"дубль", "SY", ("\\ql Beachte als Dublette\\sa0\\par\\s31 " + link("один", ",f") + ".").c_str()},
        {"дом", "SY,2", "хата"},
        {"дом", "SY,3", ""},
        {"дом", "SY,G", "здание\r\n%хата"},
        {"жрать", "SY,t1", ("Synonymfeld {\\cchs204 жрать}:\\par\\sa100\\cchs204 " + link("есть", ",d") + "\r\n+ Tabu...").c_str()},
        {"изба", "SY,p", ("{\\se{\\p\\plain\\x-4\\y-4{Synonymfeld {\\cchs204 изба}:\\par\\sa100\\cchs204 Es gibt ähnliche im" +
                          substandard + "\\par}\\v ähnlich auch...}{\\pict vp_popsy}}").c_str()},
        {"дом", "SY,[домой]P", ("Synonymfeld {\\cchs204 домой}:\\par\\sa100\\cchs204 " + link("здание", ",d") + " und " +
                                link("хата", ",d")).c_str()},
    });
}

// Sub-synonyms after "|" as a pop-up behind their synonym; after a lone "=" a group of near
// synonyms.
class SynonymGroups : public Synonyms {
protected:
    void SetUp() override {
        // Tests sub-synonyms after "|" with substandard members among them, and two lone "=" that
        // start near-synonym groups. The trailing "кот" is the entry itself among the
        // sub-synonyms.
        add("кот", "W=SUB\nSY=котик|котёнок|%котяра|кот+зверь|%тварь+=+животное|котик+%скотина+=+питомец");
        // Tests that the entry itself and the second "а" are dropped, and that the duplicate "б"
        // is dropped even after a "|".
        add("ш", "W=SUB\nSY=ш+а+б+а|б+б");
        add("котяра", "W=SUB\nDD=кот");
    }
    // The expected pop-up markup that follows a synonym with sub-synonyms.
    static std::string subs(std::string_view list) {
        return "{\\se{\\p\\plain\\v{\\ql{\\cf4\\i hat weitere Teilsynonyme:}\\line\\cchs204 " + std::string(list) +
               "}}\\cb9\\cf8 *}";
    }
    // The expected heading that starts each near-synonym group.
    const std::string near =
        "\\par\\brdrt\\brdrhair\\brdrcf6\\sb50 bedeutungsnah\\=/ in Teilbedeutung:\\par\\s1\\sa100\\cchs204 ";
};

// Hidden substandard sub-synonyms are only announced: by name in the pop-up text, and in the
// field's closing note for main synonyms. Near synonyms are not counted by the numeric option, so
// "SY,3" is empty.
TEST_F(SynonymGroups, SubSynonymsAndNearSynonyms) {
    expectAnswers({
        // substandard sub-synonyms are named in the pop-up, the others' in the field's note
        {"кот", "SY",
         ("Synonymfeld {\\cchs204 кот}:\\par\\sa100\\cchs204 " + link("котик", ",d") +
          subs("{\\cchs204 котёнок} und Substandartismen") + " und " + link("зверь", ",d") + subs("im Substandard") +
          near + link("животное", ",d") + near + link("питомец", ",d") + "\\cchs0 \\par weitere im" + substandard)
             .c_str()},
        {"кот", "SY,P",
         ("Synonymfeld {\\cchs204 кот}:\\par\\sa100\\cchs204 " + link("котик", ",d") +
          subs("{\\cchs204 котёнок} und {\\cchs204 котяра}") + " und " + link("зверь", ",d") +
          subs("{\\cchs204 тварь}") + near + link("животное", ",d") + " und " + link("скотина", ",d") + near +
          link("питомец", ",d"))
             .c_str()},
        // from the group head: every name once, the entry itself left out, also among the sub-synonyms
        {"котяра", "SY,P",
         ("Synonymfeld {\\cchs204 кот\\~{\\f5 ®} котяра}:\\par\\sa100\\cchs204 " + link("кот", ",d") + ", " +
          link("котик", ",d") + subs("{\\cchs204 котёнок}") + " und " + link("зверь", ",d") +
          subs("{\\cchs204 тварь}") + near + link("животное", ",d") + " und " + link("скотина", ",d") + near +
          link("питомец", ",d"))
             .c_str()},
        {"кот", "SY,G", "котик\r\nкотёнок\r\n%котяра\r\nзверь\r\n%тварь\r\nживотное\r\n%скотина\r\nпитомец"},
        {"кот", "SY,2", "зверь"},
        {"кот", "SY,3", ""},  // near synonyms are not counted
        // names once also after the entry itself was dropped in front of them
        {"ш", "SY",
         ("Synonymfeld {\\cchs204 ш}:\\par\\sa100\\cchs204 " + link("а", ",d") + " und " + link("б", ",d")).c_str()},
    });
}

class Duplicates : public testing::ArticleEntries {
protected:
    void SetUp() override {
        add("а", "W=SUB\nDUB=б");
        // A "%" name makes the duplicates partial, so the sentence uses "Teildubletten".
        add("в", "W=SUB\nDUB=%г+д");
        // The PP relation makes the sentence use "imperfektive Dublette".
        add("делать", "W=V\nPP=сделать\nDUB=творить");
        add("сделать", "W=V\nIP=делать");
        add("женить", "W=V\nKL=21\nA=Z\nDUI=х\nDUP=у");
        add("е", "W=SUB");
    }
};

// With "TP" a paragraph is put before the sentence. Without "T" the stored value comes back as it
// is.
TEST_F(Duplicates, Sentences) {
    expectAnswers({
        {"а", "DUB,T", ("\\ql Beachte als Dublette\\sa0\\par\\s31 " + link("б", ",f") + ".").c_str()},
        {"а", "DUB,TP", ("\\par \\ql Beachte als Dublette\\sa0\\par\\s31 " + link("б", ",f") + ".").c_str()},
        {"в", "DUB,T", ("\\ql Beachte als Teildubletten\\sa0\\par\\s31 " + link("г", ",f") + ", " + link("д", ",f") + ".").c_str()},
        {"делать", "DUB,T", ("\\ql Beachte als imperfektive Dublette\\sa0\\par\\s31 " + link("творить", ",f") + ".").c_str()},
        {"е", "DUB,T", ""},
        {"а", "DUB", "б"},
    });
}

}  // namespace
}  // namespace nerq::dictionary
