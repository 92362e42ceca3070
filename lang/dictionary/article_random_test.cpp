// Entries whose article values are random, relations pointing at each other or at nothing: every
// renderer and every whole article must end without a crash, whatever the entries say.
#include <gtest/gtest.h>

#include <random>

#include "common/text/nerq_error.h"
#include "lang/dictionary/article.h"
#include "lang/dictionary/dictionary_test_util.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

using testing::cp;

// Names with an escape sequence, a blank, a lone dash and the degree sign make lookups and links
// meet awkward text.
const std::vector<std::string> kNames{"дом", "дома", "д\\acu ом (2)", "делать", "сделать", "а б", "-", "°", "Анна"};
// clang-format off
const std::vector<std::string> kKeys{"W",  "SE", "NE", "FW", "FQ", "SY",  "DD",  "DUB", "DUI", "DUP", "LAT", "LA",
                                     "AA", "AB1", "AB2", "BV", "SC", "V",  "O",   "G",   "T",   "U",   "PT",  "REK",
                                     "RAW", "KMB", "RDF", "IP", "PP", "SGB", "DTA", "FG", "K1",  "B",   "CHG", "L"};
// Malformed values mixed with valid ones: empty text, bare separators, unbalanced braces and
// dangling references.
const std::vector<std::string> kValues{"SUB", "V",  "AVK", "SUV", "uiz", "vw9", "o",  "n",   "?x",  "AS",  "%K",
                                       "N15", "°",  "P2",  "P",   "E",   "S",   "120;x", "дом", "%дом+дома", "\"",
                                       "&B",  "&SY", "ING[дом]", "DEL&[AB1]", "A", "Z", "m", "NQ 9A15 1", "07C31",
                                       "!?д\\acu ом+дома", "t кого?", "S..\\Haus", "{дом} {", "Gruss", "-", "+", "",
                                       "†‡,;", "а б", "_", "%", "дом|дома|%дом", "=", "дом+=+%дома|", "|",
                                       "%|%+=+=", "д\\acu ом|+~|~"};
const std::vector<std::string> kRequests{
    "SE",    "SE,TLC", "SE,P",  "SE,2",  "NE,T",   "NE,T1",  "NE,T3", "NE,demU", "NE,HT-x,U", "NE,H", "FW",
    "FW,5",  "FW,Pn",  "FW,Th", "SY",    "SY,P",   "SY,pt1", "SY,G",  "SY,3",    "DUB,T",     "DUB,TP",
    "LAT,C", "LAT,P",  "LA,T",  "AB1,L", "SC",     "O",      "O,d",   "T,DF",    "T,S",       "PT",   "PT,G?",
    "REK,L", "RAW,T",  "KMB,1", "KMB,?", "RDF",    "SGB,R",  "DTA,T", "FG",      "L,d,2",     "DD,i",
    "DUB,=cs12=!?t1,3x,", "AB2,d, ,", "L,d,,,(%1 )", "DD,i2,\\'2c , und ,%1 %1 ", "SY,P1", "L,1,,,%1 "};
// clang-format on

template <class T>
const T& any(std::mt19937& random, const std::vector<T>& items) {
    // Picks a uniformly random item; the vector must not be empty.
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

TEST(RandomArticles, EveryRendererAndArticleEnds) {
    // A fixed seed makes every run produce the same entries and requests.
    std::mt19937 random(2026);
    for (int round = 0; round < 80; ++round) {
        testing::DictionaryFixture fixture;
        std::filesystem::create_directories(fixture.folder.path("GR/JWL"));
        // A template that renders several parts, so whole articles run the synonym, Aktionsart and
        // other renderers together.
        fixture.folder.write("GR/JWL/Artikel.txt", "<<LNM>>[[ <<SE,T>>]][[<<SY>>]][[<<LA,T>>]][[<<PT>>]]");
        std::vector<std::string> entries;
        for (const std::string& name : kNames) {
            // About one name in five is left out, so references can point at entries that do not
            // exist.
            if (random() % 5 == 0) continue;
            std::string entry = name + "|";
            // Each entry gets zero to eight random key/value pairs, repeated keys allowed.
            for (int i = int(random() % 9); i > 0; --i) entry += any(random, kKeys) + "=" + any(random, kValues) + ";";
            entries.push_back(entry);
        }
        fixture.open(entries, 16 + random() % 200);
        for (int question = 0; question < 60; ++question) {
            try {
                evaluate(fixture.store, cp(any(random, kNames)), cp(any(random, kRequests)));
                // Every tenth question also renders a whole article for a random name.
                if (question % 10 == 0) renderArticle(fixture.store, cp(any(random, kNames)));
            } catch (const NerqError&) {
                // a file the store refuses is a clear error, not a crash
            }
        }
    }
}

}  // namespace
}  // namespace nerq::dictionary
