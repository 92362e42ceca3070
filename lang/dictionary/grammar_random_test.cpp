// Verbs and nouns whose partners, prefixes, bases and model verbs are random: every request for
// their grammatical data must end without a crash, whatever the entries say about each other.
#include <gtest/gtest.h>

#include <random>

#include "common/text/nerq_error.h"
#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

using testing::cp;

// Names that entries are filed under and that questions ask for. They include whole words, "-"
// bases, a bare "-", a prefix ending in "-", a stressed text with "\acu", a name with a
// parenthesised note and one with a blank. Entries can therefore point at names that exist, are
// left out, or are odd in shape.
const std::vector<std::string> kNames{"закрыть", "-крыть", "-крыться", "закрыться", "в\\acu ыйти", "-йти",
                                      "йти",     "дом",    "дома",     "-",         "ся",          "по-",
                                      "сани",    "Саша (ж)", "а б"};
// Any key may get any value, including the empty one, and one entry may repeat a key.
const std::vector<std::string> kKeys{"W", "PX", "IP", "PP", "KL", "BSP", "FO", "INO", "HF", "DOF", "NOF",
                                     "B", "R",  "G",  "Q",  "H",  "I",   "K",  "PSS", "ABK", "V",  "BI"};
const std::vector<std::string> kValues{"V",  "SUB", "SUV", "ADP", "ABK", "0",     "1",   "2",     "9",   "140",
                                       "-",  "\"",  "*",   "-крыть", "закрыть", "дом", "-йти", "IMP G1S", "P",
                                       "S",  "?",   "B",   "Z",   "m",   "fwzzz", "10",  "99",    "100", "о", ""};
// Each question is a key, sometimes followed by a comma and arguments, asked of a random name.
const std::vector<std::string> kRequests{"A",    "ASP",  "ASP,B", "ASP,2", "ASP,2=d", "ASP,T", "ASP,t", "PX",
                                         "PX,P", "PX,S", "PX,S+", "PRF",   "BSP",     "INO",   "HF,IMP", "NOF,IMP G1S",
                                         "K",    "G",    "G,1S",  "Q",     "Q,??",    "Q,?Pp", "H",     "I",
                                         "I,S",  "PSS",  "BI",    "X",     "W,R"};

// Picks uniformly. The list must not be empty, since items.size() - 1 would then wrap round.
template <class T>
const T& any(std::mt19937& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

TEST(RandomGrammar, EveryRequestEnds) {
    // With a fixed seed, every run builds the same 120 dictionaries and asks the same questions,
    // so a failure reproduces.
    std::mt19937 random(1213);
    for (int round = 0; round < 120; ++round) {
        // A fresh fixture each round keeps the files of one round out of the next.
        testing::DictionaryFixture fixture;
        std::filesystem::create_directories(fixture.folder.path("GR/JWL"));
        // The section file defines KL10 and KL99 with bases that some values in kValues also name,
        // so some links find a target.
        fixture.folder.write("GR/JWL/S.Dat", cp("[KL10]\r\nB1i=-крыть\r\nB1p=-йти\r\n[KL99]\r\nB2z=дом\r\n"));
        std::vector<std::string> entries;
        for (const std::string& name : kNames) {
            // About one name in six gets no entry, so links and questions naming it find nothing.
            if (random() % 6 == 0) continue;
            std::string entry = name + "|";
            // About one entry in eight gets an extra "-" field in front of its pairs.
            if (random() % 8 == 0) entry += "-;";
            // Zero to six random key=value pairs, each ended by ";".
            for (int i = int(random() % 7); i > 0; --i) entry += any(random, kKeys) + "=" + any(random, kValues) + ";";
            entries.push_back(entry);
        }
        fixture.open(entries, 16 + random() % 200);
        for (int question = 0; question < 60; ++question) {
            try {
                // Only NerqError is caught, so any other exception or a crash fails the test.
                evaluate(fixture.store, cp(any(random, kNames)), cp(any(random, kRequests)));
            } catch (const NerqError&) {
                // a file the store refuses is a clear error, not a crash
            }
        }
    }
}

}  // namespace
}  // namespace nerq::dictionary
