#include "lang/dictionary/verb_data.h"

#include <gtest/gtest.h>

#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

using testing::cp;
using testing::u8;

struct RequestRow {
    const char* name;
    const char* request;
    const char* answer;
};

// A small dictionary of verbs with the model-verb table beside it.
class Verbs : public ::testing::Test, public testing::DictionaryFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.path("GR/JWL"));
        folder.write("GR/JWL/S.Dat", cp("[KL11]\r\nB1i=делать\r\nB1iR=заниматься\r\n"
                                        "[KL13]\r\nB1p=решить\r\n"
                                        "[KL14]\r\nB1i=-\r\nB2i=читать\r\n"));
        open({
            "закрыть|W=V;IP=закрывать;PX=2;KL=12;DOF=IMP;NOF=VGM;HF=G1S ZVP",
            "закрывать|W=V;PP=закрыть;PX=2;KL=11",
            "закрываться|W=V;PP=закрыться;PX=2;KL=11",
            "закрыться|W=V;IP=закрываться;PX=2",
            "-крыть|W=V;KL=12;DOF=G1S VGM;NOF=IMP ZVP;INO=1;BSP=мыть",
            "мыть|W=V;KL=12",
            "делать|W=V;PP=сделать;INO=1",
            "сделать|W=V;IP=делать",
            "заниматься|W=V",
            "в\\acu ыйти|W=V;PX=2;IP=выходить",
            "научиться|W=V;PX=2;IP=учиться",
            "учиться|W=V;PP=научиться",
            "-учиться|W=V",
            "быть|W=V;PP=-",
            "очутиться|W=V;IP=-",
            "мочь|W=V;IP=смочь;PP=смочь",
            "жить|W=V",
            "решить|W=V;IP=решать;KL=13;D=entscheiden",
            "решать|W=V;PP=решить;KL=13;D=entscheiden",
            "читать|W=V;PP=прочитать;X=p;KL=14",
            "прочитать|W=V;IP=читать;PX=3;INO=0",
            "купить|W=V;IP=покупать;BSP=любить;D=kaufen",
            "покупать|W=V;PP=купить;BSP=нету;D=+einkaufen",
            "любить|W=V",
            "принести|W=V;PX=3;BSP=-нести",
            "-нести|W=V;BSP=нести",
            "нести|W=V",
            "петь|W=V;KL=7",
            "дом|W=SUB",
        });
    }
    std::string ask(std::string_view name, std::string_view request) {
        return u8(evaluate(store, cp(name), cp(request)));
    }
    void expectAnswers(const std::vector<RequestRow>& rows) {
        for (const RequestRow& row : rows) EXPECT_EQ(ask(row.name, row.request), row.answer) << row.name << " ? " << row.request;
    }
    const TVerbSpec& grammar(std::string_view name) {
        const JwlSection verb = store.findOrCreate(cp(name));
        const TVerbSpec* data = verb->verbSpec();
        if (!data) throw std::runtime_error("no verb data");
        return *data;
    }
};

TEST_F(Verbs, AspectComesFromThePartnerKeys) {
    expectAnswers({
        {"закрыть", "A", "pf"},
        {"закрывать", "A", "ipf"},
        {"очутиться", "A", "Pft"},
        {"быть", "A", "Ipft"},
        {"мочь", "A", "????"},
        {"жить", "A", "ipf.+pf."},
        {"дом", "A", "??"},
        // Verbs the dictionary does not know are judged by their conjugation class.
        {"писать", "A", "ipf"},
        {"крикнуть", "A", "pf"},
        {"рисовать", "A", "ipf.+pf."},
        {"закрыть", "W,R1", "p"},
        {"быть", "W,R1", "u"},
        // The aspect partner's lexeme status.
        {"прочитать", "X", "p"},
    });
}

TEST_F(Verbs, AspectTexts) {
    expectAnswers({
        {"закрыть", "ASP,B", "p"},
        {"закрыть", "ASP,C", "perfektiv"},
        {"очутиться", "ASP,C", "Perfektivumtantum"},
        {"жить", "ASP,t", "zweiaspektig"},
        {"писать", "ASP,t", "vermutlich imperfektiv"},
        {"закрыть", "ASP", "{\\&(\"закрывать\").VS()}"},
        {"закрывать", "ASP,df", "{\\&(\"закрыть\").VS(df)}"},
        {"быть", "ASP,df", ""},
        {"в\\acu ыйти", "ASP", "???"},
        {"закрывать", "ASP,2", "{\\cchs204\\cs112 закрыть}{\\i0\\=/} {\\cchs204\\cs116 закрывать}"},
        {"закрыть", "ASP,2d", "{\\&(\"закрыть\").VS(d)}{\\i0\\=/} {\\&(\"закрывать\").VS(d)}"},
        {"жить", "ASP,2", "{\\cchs204\\cs114 жить}"},
        {"быть", "ASP,2", "{\\cchs204\\cs112 быть}"},
        {"дом", "ASP", "{\\cchs204 дом}"},
        {"дом", "ASP,d", "{\\&(\"дом\").VS(d)}"},
    });
}

// German equivalents as stored, for the aspect texts that compare or quote them.
class StoredEquivalents : public ArticleParts {
public:
    std::string render(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                       std::string_view options) override {
        return number == key("D") ? entry.raw("D") : ArticleParts::render(evaluator, entry, number, options);
    }
};

TEST_F(Verbs, AspectTextsWithGermanEquivalents) {
    StoredEquivalents parts;
    requestEvaluator().setParts(parts);
    expectAnswers({
        {"решить", "ASP,2=", "{\\cchs204\\cs112 решить}{\\i0\\=/} {\\cchs204\\cs116 решать}"},
        {"купить", "ASP,2=", "{\\cchs204\\cs112 купить}"},
        {"покупать", "ASP,2=d", "{\\&(\"покупать\").VS(d)}"},
        {"решить", "ASP,T", "ist perfektiv, imperfektiver Partner {\\&TB(JWL,ASPD,DIF)} ist {\\&(\"решать\").VS(,df)}."},
        {"решать", "ASP,Td", "ist imperfektiv, perfektiver Partner {\\&TB(JWL,ASPD,DIF)} ist {\\&(\"решить\").VS(,d)}."},
        {"купить", "ASP,T",
         "ist perfektiv, imperfektiver Partner (auch als \"{\\cs127 einkaufen}\") ist {\\&(\"покупать\").VS(,df)}."},
        {"покупать", "ASP,T",
         "ist imperfektiv, perfektiver Partner (jedoch nicht als \"{\\i einkaufen}\") ist {\\&(\"купить\").VS(,df)}."},
        {"жить", "ASP,T", "ist zweiaspektig."},
        {"в\\acu ыйти", "ASP,T", "ist perfektiv."},
    });
    EXPECT_EQ(ask("писать", "ASP,T").substr(0, 66),
              "ist dem Programm nicht bekannt. Zum Formenbestand des hier als {\\i");
    EXPECT_NE(ask("писать", "ASP,T").find("{\\i imperfektiv angenommenen}"), std::string::npos);
    requestEvaluator().setParts(defaultArticleParts());
}

TEST_F(Verbs, ListsLeaveOutVerbsWhosePartnerIsUnlisted) {
    std::string name = cp("прочитать");
    EXPECT_EQ(store.lookup(name, lookup_flag::kNoPhrasesOrUnlisted), -1);
    name = cp("закрыть");
    EXPECT_EQ(store.lookup(name, lookup_flag::kNoPhrasesOrUnlisted), 1);
}

TEST_F(Verbs, MissingPartnerIsReported) {
    EXPECT_EQ(ask("в\\acu ыйти", "A"), "pf");
    EXPECT_NE(u8(store.messageText()).find("Partnersektion выходить nicht gefunden"), std::string::npos);
    EXPECT_EQ(grammar("в\\acu ыйти").partner(), nullptr);
    EXPECT_EQ(grammar("закрыть").partner(), entry("закрывать"));
}

TEST_F(Verbs, PrefixAndUnprefixedVerb) {
    expectAnswers({
        {"в\\acu ыйти", "PX,P", "в\\acu ы"},
        {"в\\acu ыйти", "PRF", "в\\acu ы"},
        {"в\\acu ыйти", "PX,S", "-йти"},
        {"в\\acu ыйти", "PX,S+", "\\acu -йти"},
        {"закрыть", "PX", "2"},
        {"закрыть", "PX,S", "-крыть"},
        {"закрыть", "PX,S+", "-крыть"},
        // A reflexive verb keeps its ending when the dictionary has the bound form with it...
        {"научиться", "PX,S", "-учиться"},
        // ...and finds the one without it otherwise.
        {"закрыться", "PX,S", "-крыть"},
        {"жить", "PX,S", ""},
        {"дом", "PX,P", ""},
    });
    EXPECT_TRUE(grammar("в\\acu ыйти").stressedPrefix());
    EXPECT_EQ(grammar("закрыть").unprefixedVerb(), entry("-крыть"));
    EXPECT_EQ(grammar("закрыться").reflexiveEnding(), cp("ся"));
    EXPECT_EQ(grammar("закрыться").stem(), cp("закрыть"));
}

TEST(PrefixStress, UnprefixedFormByWhereTheStressFalls) {
    const struct {
        const char* prefix;
        const char* unprefixed;
        const char* answer;
    } rows[] = {
        {"в\\acu ы", "-пить", "\\acu -пить"},  // stressed вы: the stress is on the missing prefix
        {"в\\gra ы", "-пить", "\\acu -пить"},
        {"вы", "-пить", "-пить"},  // unstressed: unchanged
        {"за", "-кр\\acu ыть", "-кр\\acu ыть"},
        {"з\\acu а", "-нять", "а-нять"},  // another stressed prefix in а, о, у, ы, э
        {"п\\acu о", "-нять", "а-нять"},
        {"п\\acu ере", "-нять", "-нять"},  // ...but not in a vowel of the soft series
        {"п\\acu од", "-нять", "-нять"},   // nor in a consonant
        {"п\\dot о", "-нять", "-нять"},    // a secondary stress is no stressed prefix
        {" ", "-нять", "-нять"},           // PX 0
        {"в\\acu ы", "", ""},              // no unprefixed verb
    };
    for (const auto& row : rows)
        EXPECT_EQ(u8(withPrefixStress(cp(row.prefix), cp(row.unprefixed))), row.answer)
            << row.prefix << " " << row.unprefixed;
}

TEST_F(Verbs, FillVowelAndSeparableRoot) {
    struct Row {
        const char* lines;
        bool fillVowel;
        bool separableRoot;
    };
    const Row rows[] = {
        {"W=V;PX=4", true, false},          // подо|рвать: a prefix in о other than по, про, до
        {"W=V;PX=4;FO=-", false, false},    // unless FO says there is none
        {"W=V;PX=2;FO=о", false, true},     // FO only speaks for prefixes in о; от|драть
        {"W=V;PX=2", false, false},         // по|дорвать keeps its own vowel
        {"W=V;PX=1", false, false},         // a one-letter prefix never has one
    };
    const char* names[] = {"подорвать", "подорвать (2)", "отдрать", "подорвать (3)", "ссорить"};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        store.addUserSection(cp(names[i]), testing::entryBody(rows[i].lines));
        const TVerbSpec& data = grammar(names[i]);
        EXPECT_EQ(data.fillVowel(), rows[i].fillVowel) << names[i];
        EXPECT_EQ(data.separableRoot(), rows[i].separableRoot) << names[i];
    }
    // от|крыть: a root that begins with two consonants; с|нять: one.
    store.addUserSection(cp("открыть"), testing::entryBody("W=V;PX=2"));
    store.addUserSection(cp("снять"), testing::entryBody("W=V;PX=1"));
    EXPECT_TRUE(grammar("открыть").separableRoot());
    EXPECT_FALSE(grammar("снять").separableRoot());
}

TEST_F(Verbs, ConjugationClassStoredInheritedOrDerived) {
    expectAnswers({
        {"закрыть", "K", "12"},
        {"петь", "K", "99"},        // a stored class outside 10-99
        {"в\\acu ыйти", "K", "80"},  // derived: -ти
        {"писать", "K", "10"},
        {"крикнуть", "K", "40"},
        {"рисовать", "K", "30"},
        {"закрыть", "KL", "12"},
    });
    // Without KL of its own a prefixed verb takes the class of its simple verb.
    store.addUserSection(cp("открыть"), testing::entryBody("W=V;PX=2"));
    EXPECT_EQ(grammar("открыть").conjugationClass(), 12);
    // A derived class stresses the stem of a verb nobody wrote a stress for.
    EXPECT_EQ(u8(grammar("писать").stem()), "пис\\acu ать");
}

TEST_F(Verbs, FormSetsOfAPrefixedVerbMergeThoseOfItsSimpleVerb) {
    const TVerbSpec& data = grammar("закрыть");
    // Own DOF IMP beats the simple verb's NOF IMP; own NOF VGM beats its DOF VGM.
    EXPECT_TRUE(data.permittedForms().test(key("IMP")));
    EXPECT_TRUE(data.permittedForms().test(key("G1S")));
    EXPECT_FALSE(data.permittedForms().test(key("VGM")));
    EXPECT_TRUE(data.notFormedForms().test(key("ZVP")));
    EXPECT_FALSE(data.notFormedForms().test(key("IMP")));
    expectAnswers({
        {"закрыть", "NOF", "VGM"},
        {"закрыть", "NOF,ZVP", "A"},
        {"закрыть", "NOF,ZVP VGM", "A"},
        {"закрыть", "NOF,ZVP G1S", "S"},
        {"закрыть", "NOF,IMP", ""},
        {"закрыть", "HF,G1S", "H"},
        {"закрыть", "HF,IMP", ""},
        {"закрыть", "HF", "G1S ZVP"},
    });
}

TEST_F(Verbs, NegatedImperativeFromTheVerbItsPartnerOrItsSimpleVerb) {
    expectAnswers({
        {"делать", "INO", "1"},
        {"сделать", "INO", "1"},     // from the partner
        {"закрыть", "INO", "1"},     // from the simple verb -крыть
        {"прочитать", "INO", ""},    // its own "0" decides
        {"жить", "INO", ""},
        {"дом", "INO", ""},
    });
}

TEST_F(Verbs, ModelVerb) {
    expectAnswers({
        {"купить", "BSP", "любить"},
        {"покупать", "BSP", ""},              // names a missing entry
        {"закрыть", "BSP", "мыть"},           // the simple verb's model
        {"закрывать", "BSP", "делать"},       // S.Dat, class 11, imperfective
        {"закрываться", "BSP", "заниматься"}, // the reflexive key first
        {"решать", "BSP", "решить"},          // the other aspect's model
        {"читать", "BSP", "читать"},          // "-" in B1 passes on to B2
        {"принести", "BSP", "нести"},         // a bound form's own model
        {"жить", "BSP", ""},
        {"дом", "BSP", ""},
    });
}

TEST_F(Verbs, VerbsThatPointAtThemselvesDoNotLoop) {
    store.addUserSection(cp("-йти"), testing::entryBody("W=V;PX=1;IP=-йти"));
    store.addUserSection(cp("кругом"), testing::entryBody("W=V;PX=2;IP=кружить;BSP=-гом"));
    store.addUserSection(cp("-гом"), testing::entryBody("W=V;PX=1;BSP=-гом"));
    EXPECT_EQ(ask("-йти", "PX,S"), "-йти");
    EXPECT_EQ(ask("-йти", "BSP"), "");
    EXPECT_EQ(ask("-йти", "A"), "pf");
    // A bound form whose model is a bound form again names no model.
    EXPECT_EQ(ask("кругом", "BSP"), "");
}

}  // namespace
}  // namespace nerq::dictionary
