// The rule files of the bundled sample course, loaded as the library loads them.
#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/transcriber.h"
#include "lang/transcription/transcription_test_util.h"

namespace nerq::transcription {
namespace {

using testing::readable;
using text::testing::cp;

std::string sampleRules() { return testing::sourceFolder() + "/../../samples/course/GR/JWL"; }

struct PhraseCase {
    const char* text;      // UTF-8
    const char* expected;  // readable code string
};

TEST(SampleCourse, RuleFilesLoadWithoutMessages) {
    testing::RecordedMessages recorded;
    const Transcriber transcriber(sampleRules());
    EXPECT_TRUE(recorded.messages().empty());
    EXPECT_FALSE(transcriber.tables().patterns.empty());
    EXPECT_TRUE(transcriber.tables().proclitics.find(cp("в")).listed);
    EXPECT_TRUE(transcriber.tables().proclitics.find(cp("сквозь")).keepsDevoicing);
    EXPECT_TRUE(transcriber.tables().enclitics.find(cp("же")).listed);
    EXPECT_TRUE(transcriber.tables().schwaWords.contains(cp("море")));
}

TEST(SampleCourse, PhrasesGiveTheirCodeStrings) {
    testing::RecordedMessages recorded;
    const Transcriber transcriber(sampleRules());
    const PhraseCase cases[] = {
        // г of -ого read в; a proclitic before a stressed word carries its stress sign
        {"нов\\acu ого д\\acu ома", "n&'vO;v9<86> 'dO;m9"},
        // что read што
        {"Чт\\acu о \\acu это?", "'StO;<86> 'E;t9"},
        // -тся as -ться; в devoiced before ш and bound to its word
        {"Он уч\\acu ится в шк\\acu оле.", "'O;n<86> U'<E4>i;<FB>9<86> 'fSkO;<FD>l<FF><D4>"},
        // сегодня with в; дождь in two readings
        {"Сег\\acu одня д\\acu ождь.",
         "s<FF>I<C2>'vO;<FD>d<FF><BF>n<FF>9<86> 'dO;St<FF> / s<FF>I<C2>'vO;<FD>d<FF><BF>n<FF>9<86> "
         "'dO;<FD>S<FF>:"},
        // silent consonants
        {"Здр\\acu авствуйте!", "'zdrA;stvU1t<FF><D4>"},
        {"ч\\acu естный", "'<E4><FD>E;sn<ED>1"},
        // г of мягкий read х
        {"м\\acu ягкий", "'m<FF><FD>A;xk<FF>I1"},
        // a stressed proclitic takes the stress of its verb
        {"Я н\\acu е был.", "'j<FD>A;<86> 'n<FF><FD>E;b<ED><FC>"},
        // without "#" the preposition stays voiced, with "#" it is devoiced
        {"из окн\\acu а", "Iz&'knA;"},
        {"сквозь окн\\acu о", "skv9s<FF>I'knO;"},
        // an enclitic and a listed pair
        {"Гд\\acu е же \\acu он?", "'gd<FF><FD>E;79<86> 'O;n"},
        {"то \\acu есть", "t&'j<FD>e;<FD>s<FF>t<FF>"},
        // a schwa word; the long soft ж in two readings
        {"м\\acu оре", "'mO;<FD>r<FF>9"},
        {"др\\acu ожжи", "'drO;<FD>7<FF>:I / 'drO;7:<ED>"},
    };
    for (const PhraseCase& c : cases)
        EXPECT_EQ(readable(transcriber.toCode(cp(c.text))), c.expected) << c.text;
}

TEST(SampleCourse, NoCourseMeansNoRulesAndNoMessages) {
    testing::RecordedMessages recorded;
    const Transcriber transcriber("");
    EXPECT_TRUE(recorded.messages().empty());
    EXPECT_EQ(readable(transcriber.toCode(cp("Чт\\acu о \\acu это?"))), "'<E4>tO;<86> 'E;t9");
    EXPECT_EQ(transcriber.transcribePhrase(cp("д\\acu ом"), "INP", true), "'dO;m");
}

}  // namespace
}  // namespace nerq::transcription
