// Dictionaries made of random relations and random bytes: every question an entry or the store
// answers must end, without a crash, whatever the file holds.
#include <gtest/gtest.h>

#include <random>

#include "common/text/nerq_error.h"
#include "lang/dictionary/dictionary_test_util.h"

namespace nerq::dictionary {
namespace {

using testing::cp;

// Names used both as entry headers in randomRelations and as queries in askEverything, so a query
// can hit an entry that exists, one that was skipped, or one only made as a placeholder; some end
// in a bracketed qualifier, some have several words or a leading or trailing dash.
const std::vector<std::string> kNames{"а",     "б",      "в в",  "г (1)", "г (2)", "-д",   "д-",     "е ж з",
                                      "ёж",    "ж\\acu ук", "к л", "м н о п", "ся",  "мыться", "Ф",  "ф х (х)"};
// "B" and "R" appear twice, so those two keys are drawn twice as often as the rest.
const std::vector<std::string> kKeys{"B",  "R",  "BV", "TO", "K1", "K2", "K3", "K6", "V", "W",
                                     "X",  "HE", "SE", "UR", "SC", "~",  "B",  "R",  "IP", "PP"};
// Several values are names from kNames, so random relations point at other entries and can form
// chains or circles; the empty string gives a key with no value.
const std::vector<std::string> kValues{"а",  "в в", "г (2)", "K",   "K2",  "K9",  "-",    "%",  "!а", "\xB0",
                                       "~",  "2",   "99",    "1",   "L",   "A",   "K",    "WDG", "SUV", "V",
                                       "p",  "o",   "\"",    "3|",  "е ж", "zz",  "ся",  "%д-", ""};

// Picks a uniformly random element; items must not be empty, since items.size() - 1 would wrap
// round.
template <class T>
const T& any(std::mt19937& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// Each name is left out with chance 1 in 5; a kept one gets "-;" with chance 1 in 9 and then 0 to
// 5 random key=value lines, so a key may repeat within one entry.
std::vector<std::string> randomRelations(std::mt19937& random) {
    std::vector<std::string> entries;
    for (const std::string& name : kNames) {
        if (random() % 5 == 0) continue;
        std::string entry = name + "|";
        if (random() % 9 == 0) entry += "-;";
        const int lines = int(random() % 6);
        for (int i = 0; i < lines; ++i) entry += any(random, kKeys) + "=" + any(random, kValues) + ";";
        entries.push_back(entry);
    }
    return entries;
}

// Every answer is thrown away: only that each call returns or throws NerqError counts.
// findOrCreate or find is chosen at random, so the store is probed both with entries it has to
// make and with entries that may be null.
void askEverything(TJwlSections& store, std::mt19937& random) {
    for (const std::string& utf8 : kNames) {
        const std::string name = cp(utf8);
        try {
            const JwlSection e = random() % 2 ? store.findOrCreate(name) : store.find(name);
            if (e) {
                e->wordClass();
                e->classGroup();
                e->baseEntry();
                e->baseRelation();
                e->baseComponent();
                // 0 and 7 lie outside the components 1 to 6, so the range checks are exercised as
                // well.
                for (int n = 0; n <= 7; ++n) {
                    e->component(n);
                    e->componentName(n);
                    e->componentAccentMarks(n);
                }
                e->referenceEntry();
                e->baseVariantEntry();
                e->targetEntry();
                e->lexemeStatus();
            }
            // The query is refilled from name before each lookup, so both calls start from the
            // same text whatever the first leaves in it.
            std::string query = name;
            store.lookup(query, std::uint16_t(random()));
            query = name;
            store.lookupWithDash(query, random() % 2, random() % 2);
            store.tabooLevel(name);
            store.sampleText(name, "?>1+");
        } catch (const NerqError&) {
            // a file the store refuses is a clear error, not a crash
        }
    }
}

// A fixed seed makes each failing round repeatable. After clear() the store drops its entries, so
// the links cached by the first pass go stale and the second pass resolves them again.
TEST(RandomDictionaries, RandomRelationsAlwaysEnd) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 150; ++round) {
        testing::DictionaryFixture fixture;
        fixture.open(randomRelations(random), 16 + random() % 200);
        askEverything(fixture.store, random);
        fixture.store.clear();
        askEverything(fixture.store, random);
    }
}

// Three of four appends are a syntax piece, the rest a random byte; the text starts with "[" to
// look like a section. A file that open() rejects with NerqError skips the round.
TEST(RandomDictionaries, RandomBytesNeverCrash) {
    std::mt19937 random(7);
    const std::string pieces[] = {"[", "]", "\r\n", "\n", "_", "=", "B", "R=", "K1=", "V=", "|", "-", "*", "+",
                                  "\\acu ", "\xE0", "\xE1", "\xB8", " ", "(", ")", "\0"};
    for (int round = 0; round < 300; ++round) {
        std::string bytes = "[";
        const int length = int(random() % 400);
        for (int i = 0; i < length; ++i) bytes += random() % 4 ? pieces[random() % std::size(pieces)] : std::string(1, char(random()));
        testing::DictionaryFixture fixture;
        // The folder has to exist before the file is written into it.
        std::filesystem::create_directories(fixture.folder.path("GR/JWL"));
        try {
            fixture.store.open(fixture.folder.write("GR/JWL/Jwl.jwl", bytes), 1 + random() % 64);
        } catch (const NerqError&) {
            continue;
        }
        askEverything(fixture.store, random);
    }
}

}  // namespace
}  // namespace nerq::dictionary
