// Requests on the sample course's dictionary with the library's own article parts: every key
// answers, and the entries that show the component accents, the partner's components, the
// derived number restriction and the prefix query answer as their data says.
#include <gtest/gtest.h>

#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/key_table.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

using testing::cp;
using testing::u8;

class SampleRequests : public ::testing::Test {
protected:
    void SetUp() override { store.open((testing::sampleCourseFolder() / "GR/JWL/Jwl.jwl").string()); }
    std::string ask(std::string_view name, std::string_view request) {
        return u8(evaluate(store, cp(name), cp(request)));
    }
    TJwlSections store;
};

TEST_F(SampleRequests, EveryKeyAnswersWithoutAMissingPart) {
    // A noun, verbs of a pair and with a stressed prefix, an adjective, a place, multi-word
    // entries (derived, stored and partner's components), a reference entry, a placeholder and
    // a name the dictionary lacks.
    const char* entries[] = {
        "д\\acu ом",
        "чит\\acu ать",
        "в\\acu ыйти",
        "н\\acu овый",
        "Москв\\acu а",
        "з\\acu а город",
        "вступ\\acu ить в брак",
        "жел\\acu езная дор\\acu ога",
        "ребёнок",
        "тонн\\acu ель",
        "молодёжь",
        "нет такого слова",
    };
    const char* options[] = {"",   ",1",  ",2", ",A",  ",B", ",C", ",D", ",F",  ",L", ",L?", ",N",  ",P",  ",R",
                             ",S", ",S+", ",T", ",Th", ",V", ",#", ",?", ",??", ",p", ",1A", ",2S", ",?s", ".D"};
    for (const char* name : entries)
        for (std::size_t number = 1; number < kKeyCount; ++number)
            for (const char* option : options) {
                const std::string request = std::string(keyName(int(number))) + option;
                const std::string answer = ask(name, request);
                EXPECT_EQ(answer.find("noch nicht eingebaut"), std::string::npos)
                    << name << " ? " << request << ": " << answer;
            }
}

struct Row {
    const char* name;
    const char* request;
    const char* answer;
};

TEST_F(SampleRequests, ComponentsPrefixAndNumberAnswerFromTheData) {
    const Row rows[] = {
        // за́ город: both words derived and accepted with another stress; го́род is the base (V=C).
        {"з\\acu а город", "KU1", "+       "},
        {"з\\acu а город", "KU2", "+       "},
        {"з\\acu а город", "KU3", "        "},
        {"з\\acu а город", "B", "г\\acu ород"},
        {"з\\acu а город", "B,A", "город"},
        {"з\\acu а город", "B,AN", "2город"},
        {"з\\acu а город", "B,1", "за"},
        // Stored components have no corrections, whatever the headword writes.
        {"ч\\acu ем д\\acu альше в лес, тем б\\acu ольше дров", "KU2", "        "},
        {"Моск\\acu овская \\gra область", "KU2", "        "},
        // '"': the aspect partner's component, in K1 as in K2 to K6.
        {"вступ\\acu ить в брак", "K2", "в"},
        {"вступ\\acu ить в брак", "K3", "брак (1)"},
        {"взять сл\\acu ово", "K2", "сл\\acu ово"},
        // Singular only by the plural derivation; stored Q stays as it is.
        {"молодёжь", "Q", "s"},
        {"молодёжь", "Q,??", "s"},
        {"детвор\\acu а", "Q,?s", "1"},
        {"ч\\acu ай", "Q,??", "S"},
        {"кн\\acu ига", "Q,??", ""},
        // The unprefixed verb with the stress of its prefix.
        {"в\\acu ыпить", "PX,S", "-пить"},
        {"в\\acu ыпить", "PX,S+", "\\acu -пить"},
        {"закр\\acu ыть", "PX,S+", "-кр\\acu ыть"},
    };
    for (const Row& row : rows) EXPECT_EQ(ask(row.name, row.request), row.answer) << row.name << " ? " << row.request;
}

}  // namespace
}  // namespace nerq::dictionary
