// The rule files of the bundled sample course, loaded as the library loads them.
#include <gtest/gtest.h>

#include "common/text/text_test_util.h"
#include "lang/transcription/transcriber.h"
#include "lang/transcription/unicode_ipa.h"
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

// What the sample's rules make of words every course meets, in Unicode IPA (stress as typed).
TEST(SampleCourse, LoanWordsClustersAndChnAsTheyAreSpoken) {
    testing::RecordedMessages recorded;
    const Transcriber transcriber(sampleRules());
    const struct {
        const char* text;
        const char* ipa;
    } cases[] = {
        // loan words: the consonant before е stays hard; тесто is no loan word
        {"т\\acu ест", "ˈtɛˑst"},
        {"т\\acu есто", "ˈtʲɛ̟ˑstə"},
        {"мод\\acu ели", "mɐˈdɛ̟ˑlʲɪ"},
        {"компь\\acu ютер", "kɐmˈpʲju̟ˑtɛr"},
        {"каф\\acu е", "kɐˈfɛˑ"},
        {"от\\acu ель", "ɐˈtɛ̟ˑlʲ"},
        {"шосс\\acu е", "ʂɐˈsːɛˑ"},
        {"энерг\\acu ия", "ɛnɛrˈgʲi̟ˑjə"},
        {"бизнес", "ˈbʲiˑznɛs"},
        // сч, зч, жч, ссч, здч as a long soft щ
        {"сч\\acu астье", "ˈɕːa̟ˑsʲtʲjɪ"},
        {"мужч\\acu ина", "muˈɕːiˑnə"},
        {"рассчит\\acu ать", "rəɕːɪˈta̟ˑtʲ"},
        {"объ\\acu ездчик", "ɐˈbje̟ˑɕːɪk"},
        // ьо as йо
        {"буль\\acu он", "buˈlʲjo̟ˑn"},
        {"почталь\\acu он", "pət͡ɕtɐˈlʲjo̟ˑn"},
        // чн as шн in these words, but not in конечность
        {"кон\\acu ечно", "kɐˈnʲɛ̟ˑʂnə"},
        {"кон\\acu ечность", "kɐˈnʲe̟ˑt͡ɕnəsʲtʲ"},
        {"ск\\acu учный", "ˈskuˑʂnɨj"},
        {"я\\acu ичница", "jɪᵉˈiˑʂnʲɪt͡sə"},
        {"Иль\\acu инична", "ɪˈlʲji̟ˑnʲɪʂnə"},
        // clusters with a silent or assimilated consonant
        {"счастл\\acu ивый", "ɕːɪᵉˈs⁽ʲ⁾lʲiˑvɨj"},
        {"гиг\\acu антский", "gʲɪˈgaˑnskʲɪj"},
        {"голл\\acu андский", "gɐˈɫːaˑnskʲɪj"},
        {"с\\acu ердце", "ˈsʲɛ̟ˑrt͡sə"},
        {"рентг\\acu ен", "rʲɪᵉnˈgʲɛ̟ˑn"},
        {"ландш\\acu афт", "ɫɐnˈʂaˑft"},
        {"сжечь", "ˈʐːɛ̟ˑt͡ɕ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeToUnicodeIpa(transcriber.toCode(cp(c.text))), c.ipa) << c.text;
    EXPECT_TRUE(recorded.messages().empty());
}

// я, and а after a soft consonant, in the endings -ям(и), -ях, -ят(ся) after the stress are ə
// in Unicode IPA; in a root, a suffix or the infinitive -яться they stay ɪ.
TEST(SampleCourse, EndingsAfterTheStressHaveASchwaInUnicodeIpa) {
    const Transcriber transcriber(sampleRules());
    const struct {
        const char* text;
        const char* ipa;
    } cases[] = {
        {"к\\acu ухнями", "ˈkuˑxnʲəmʲɪ"},          {"д\\acu ынями", "ˈdɨ̟ˑnʲəmʲɪ"},
        {"ч\\acu ащами", "ˈt͡ɕa̟ˑɕːəmʲɪ"},           {"зд\\acu аниями", "ˈzda̟ˑnʲɪjəmʲɪ"},
        {"п\\acu еснях", "ˈpʲe̟ˑsʲnʲəx"},           {"в\\acu идят", "ˈvʲi̟ˑdʲət"},
        {"в\\acu идятся", "ˈvʲi̟ˑdʲət͡sːə"},         {"\\acu учатся", "ˈu̟ˑt͡ɕət͡sːə"},
        {"беспок\\acu оятся", "bʲɪspɐˈko̟ˑjət͡sːə"}, {"л\\acu ебедями", "ˈlʲe̟ˑbʲɪdʲəmʲɪ"},
        {"в\\acu ытянуть", "ˈvɨ̟ˑtʲɪnutʲ"},         {"п\\acu амять", "ˈpa̟ˑmʲɪtʲ"},
        {"над\\acu еяться", "nɐˈdʲe̟ˑjɪt͡sːə"},      {"с\\acu иняя", "ˈsʲi̟ˑnʲɪjə"},
        {"в\\acu идящий", "ˈvʲi̟ˑdʲɪɕːɪj"},         {"кухн\\acu ями", "kuˈxnʲa̟ˑmʲɪ"},
    };
    for (const auto& c : cases) EXPECT_EQ(codeToUnicodeIpa(transcriber.toCode(cp(c.text))), c.ipa) << c.text;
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
