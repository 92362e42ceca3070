// The sample course's dictionary, read with the real store: every entry readable without a
// message, every key of the vocabulary used, every entry a relation names present.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "common/env/message_box.h"
#include "common/sections/sorted_sections.h"
#include "common/stream/test_folder.h"
#include "common/text/form_abbreviation.h"
#include "common/text/text_test_util.h"
#include "lang/lexicon/key_codes.h"
#include "lang/lexicon/lex_sections.h"

namespace nerq::lexicon {
namespace {

using text::testing::cp;
using text::testing::u8;

// NERQ_TEST_DATA or this source's folder, then two levels up: with "/x/lang/lexicon" the result is
// "/x/samples/course/GR/JWL".
std::string sampleFolder() {
    const char* data = std::getenv("NERQ_TEST_DATA");
    const std::filesystem::path here = data ? data : std::filesystem::path(__FILE__).parent_path();
    return (here.parent_path().parent_path() / "samples/course/GR/JWL").string();
}

// Names that relations may name although the sample keeps only a placeholder entry for them.
const std::set<std::string> kPlaceholders = {cp("тонн\\acu ель")};

// Spaces at both ends let a search for " V " match whole classes only, so "AD" alone is not
// accepted.
const std::string kWordClasses =
    " ??? ART ADQ ADR ADB ADF ADK ADO ADP ADT AD+ ADZ AVK AVN IDK V NUM PRN PRA SUB SUA SUP SPA SUV SUC SUF SAF SUO"
    " SAO SUN SUE KON INT MOD ZUS PRP PAR KOP PKA ABK SFG PXD SXD FRM LST WDG WDZ ";

struct Line {
    std::string key;
    std::string value;
};

// The body is split at CR; lines without "=" are skipped. The key ends at the first "=", so
// "a=b=c" gives key "a" and value "b=c".
std::vector<Line> valueLines(const std::string& body) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < body.size();) {
        const std::size_t end = std::min(body.find('\r', begin), body.size());
        const std::string line = body.substr(begin, end - begin);
        begin = end + 1;
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) lines.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    return lines;
}

// The names of a list: an item's note after "|" is text, except in a synonym field, where it
// holds sub-synonyms joined by "|"; there a lone "=" starts a group of near synonyms.
std::vector<std::string> items(const std::string& value, bool synonymField = false) {
    std::vector<std::string> out;
    // "<=" includes a trailing empty item; empty names are dropped.
    for (std::size_t begin = 0; begin <= value.size();) {
        const std::size_t end = std::min(value.find('+', begin), value.size());
        const std::string item = value.substr(begin, end - begin);
        begin = end + 1;
        if (synonymField && item == "=") continue;
        // Outside SY only the part before the first "|" is a name: "a|note+b" gives a and b. In
        // SY, "a|b+=+c" gives a, b and c.
        for (std::size_t at = 0; at <= item.size();) {
            const std::size_t stop = std::min(item.find('|', at), item.size());
            std::string name = item.substr(at, stop - at);
            if (name.starts_with('%')) name.erase(0, 1);  // a substandard or partial item
            if (!name.empty()) out.push_back(name);
            if (!synonymField) break;
            at = stop + 1;
        }
    }
    return out;
}

std::string withoutReflexiveEnding(const std::string& name) {
    for (const char* ending : {"ся", "сь"})
        if (name.ends_with(cp(ending))) return name.substr(0, name.size() - 2);
    return name;
}

// The entries a key's value names, as the engine resolves them; empty for values that name none.
std::vector<std::string> targets(const std::string& own, const std::string& key, const std::string& value) {
    // A name expandForm cannot expand is used as it stands.
    const auto relative = [&](std::string name) { return text::expandForm(own, name).value_or(name); };
    const std::set<std::string> lists = {"DUB", "DUI", "DUP", "SY", "DD", "DA", "LA", "L", "KTX", "KX"};
    // A two-byte value starting with K, such as "K3", names no entry.
    if (key == "B") return value.size() == 2 && value[0] == 'K' ? std::vector<std::string>{} : std::vector{value};
    if (key.size() == 2 && key[0] == 'K' && key[1] >= '1' && key[1] <= '6')
        return value == "\"" || value == "-" ? std::vector<std::string>{} : std::vector{value};
    // AB1 to AB6 are lists; marker items are skipped and a leading "<" is dropped.
    if (key.size() == 3 && key.starts_with("AB") && key[2] >= '1' && key[2] <= '6') {
        std::vector<std::string> out;
        for (std::string item : items(value)) {
            if (item == "\xB0" || item == "-" || item == "\"") continue;
            if (item.starts_with('<')) item.erase(0, 1);
            out.push_back(item);
        }
        return out;
    }
    if (key == "R") {
        std::string name = value.starts_with('!') ? value.substr(1) : value;
        // "%" alone names the entry's own header without a reflexive ending.
        if (name == "%") return {withoutReflexiveEnding(own)};
        if (name.starts_with('%')) name.erase(0, 1);
        return {relative(name)};
    }
    if (key == "TO") return {relative(value.starts_with('!') || value.starts_with('\xB0') ? value.substr(1) : value)};
    // Marker values name nothing; other BV, IP and PP values fall through to the single-name case,
    // and KTX and KX values to the list case.
    if (key == "BV" || key == "IP" || key == "PP" || key == "KTX" || key == "KX")
        if (value == "\xB0" || value == "-") return {};
    if (lists.count(key)) return items(value, key == "SY");
    if (key == "BV" || key == "IP" || key == "PP" || key == "ASP" || key == "BSP") return {value};
    if (key == "UW") return {relative(value)};
    if (key == "AA") {
        const std::size_t open = value.find('[');
        // Only a value ending in "]" without "&" names an entry: "see [a]" names "a".
        const bool named = open != std::string::npos && value.find('&') == std::string::npos && value.ends_with(']');
        return named ? std::vector{value.substr(open + 1, value.size() - open - 2)} : std::vector<std::string>{};
    }
    return {};
}

class SampleDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        // The user dictionary is set after the main file is opened.
        store.open(sampleFolder() + "/Jwl.jwl");
        store.setUserDictionary(sampleFolder() + "/Anwender.jwl");
    }
    // Every section, the user dictionary's first; reading them loads every block.
    std::vector<ConstSection> everySection() {
        std::vector<ConstSection> all;
        for (bool more = store.top(); more; more = store.nextPosition()) all.push_back(store.current());
        return all;
    }

    // Collects the message boxes shown while the fixture lives, so that tests can require none.
    env::RecordedMessages boxes;
    TLexSections store;
};

// A body starting with "-" marks a placeholder entry.
bool placeholder(const TLexSection& s) { return s.body().starts_with('-'); }

TEST_F(SampleDictionary, EveryEntryReadsWithoutAMessageAndIsWellFormed) {
    const std::vector<ConstSection> all = everySection();
    EXPECT_TRUE(boxes.messages().empty()) << (boxes.texts().empty() ? "" : u8(boxes.texts()[0]));
    EXPECT_TRUE(store.messages().empty()) << u8(store.messages().front());
    int real = 0;
    for (const ConstSection& s : all) {
        // User sections are skipped, and placeholders are skipped without counting, so only real
        // main entries must carry W and D.
        if (s->user()) continue;
        SCOPED_TRACE(u8(s->header()));
        if (placeholder(*s)) continue;
        ++real;
        bool hasClass = false, hasMeaning = false;
        for (const Line& line : valueLines(s->body())) {
            // keyCode returns 0 for a key outside the vocabulary.
            EXPECT_NE(keyCode(line.key), 0) << "key " << line.key << " is not in the vocabulary";
            EXPECT_FALSE(line.value.empty()) << "key " << line.key << " without a value";
            if (line.key == "W") {
                hasClass = true;
                EXPECT_NE(kWordClasses.find(" " + line.value + " "), std::string::npos) << "word class " << line.value;
            }
            hasMeaning = hasMeaning || line.key == "D";
        }
        EXPECT_TRUE(hasClass);
        EXPECT_TRUE(hasMeaning);
    }
    // Guards against a sample that reads with no errors yet holds too few entries.
    EXPECT_GE(real, 300);
    const auto pair = store.findPair();
    EXPECT_FALSE(pair) << "entered twice? " << u8(pair->first->header()) << " and " << u8(pair->second->header())
                       << ", kind " << pair->kind;
}

TEST_F(SampleDictionary, EveryKeyOfTheVocabularyIsUsed) {
    std::map<std::string, int> uses;
    for (const ConstSection& s : everySection())
        if (!s->user())
            for (const Line& line : valueLines(s->body())) ++uses[line.key];
    // Codes run from 1; each must occur in at least one main entry.
    for (int code = 1; code < kKeyCodeCount; ++code)
        EXPECT_GT(uses[std::string(keyName(code))], 0) << "no entry uses the key " << u8(keyName(code));
}

TEST_F(SampleDictionary, EveryRelationNamesAnEntryOfTheSample) {
    std::set<std::string> placeholdersNamed;
    // Unlike the checks above, user sections are included, because their relations must resolve
    // too.
    for (const ConstSection& s : everySection()) {
        for (const Line& line : valueLines(s->body())) {
            for (const std::string& target : targets(s->header(), line.key, line.value)) {
                const ConstSection found = store.find(target);
                const bool listed = kPlaceholders.count(target) != 0;
                EXPECT_TRUE(found) << u8(s->header()) << ": " << line.key << "=" << u8(line.value) << " names no entry";
                // A placeholder may be named only if it is listed; the names that are found are
                // collected to check the list.
                if (found && placeholder(*found)) {
                    EXPECT_TRUE(listed) << u8(s->header()) << ": " << line.key << " names the placeholder " << u8(target);
                    placeholdersNamed.insert(target);
                }
            }
        }
    }
    // Equality fails on an unlisted target as well as on a listed name that no relation uses any
    // more.
    EXPECT_EQ(placeholdersNamed, kPlaceholders) << "a listed placeholder no relation names any more";
}

TEST_F(SampleDictionary, TheUserDictionaryAddsReplacesExtendsAndDeletes) {
    const auto body = [&](const char* name) {
        // "<null>" stands for a name find does not return.
        const ConstSection s = store.find(cp(name));
        return s ? u8(s->body()) : std::string("<null>");
    };
    EXPECT_EQ(body("ком\\acu ар").substr(0, 6), "W=SUB\r");
    EXPECT_TRUE(body("кн\\acu ига").starts_with("SY=кн\\acu ижка\r+\rW=SUB\r")) << body("кн\\acu ига");
    EXPECT_TRUE(body("стул").starts_with(">\r")) << body("стул");
    EXPECT_EQ(body("такс\\acu и"), "<null>");
    EXPECT_TRUE(store.messages().empty());
}

TEST_F(SampleDictionary, TheAuxiliaryFilesHoldWhatTheEntriesName) {
    sections::TIniDataSortedSections media, texts;
    media.open(sampleFolder() + "/S.Dat");
    texts.open(sampleFolder() + "/Texts.dat");
    // Opening either auxiliary file must not have shown a message box.
    ASSERT_TRUE(boxes.messages().empty()) << u8(boxes.texts()[0]);
    const std::set<std::string> mediaKeys = {"KMB", "KMD", "KMG", "KMI", "KMQ", "KMR", "KMV"};
    std::set<std::string> classes;
    for (const ConstSection& s : everySection()) {
        SCOPED_TRACE(u8(s->header()));
        for (const Line& line : valueLines(s->body())) {
            // A media value other than "\"" must be "S" + "..\" + name, where the named section
            // has a non-empty "Bild": "S..\cat" requires section "cat".
            if (mediaKeys.count(line.key) && line.value != "\"") {
                const std::size_t up = line.value.find("..\\");
                ASSERT_NE(up, std::string::npos) << line.value;
                EXPECT_EQ(line.value.substr(0, up), "S");
                EXPECT_NE(media.valueString(line.value.substr(up + 3), "Bild"), "") << line.value;
            }
            if (line.key == "SGB") EXPECT_NE(texts.valueString(line.value, "D"), "") << line.value;
            // A value 3 gives the section name "KL3" in the media file.
            if (line.key == "KL") classes.insert("KL" + line.value);
        }
    }
    // Each conjugation class has a model verb of either aspect that is an entry of the sample.
    for (const std::string& section : classes) {
        SCOPED_TRACE(section);
        int models = 0;
        for (const char* key : {"B1i", "B1p", "B1z", "B2i", "B2p", "B1iR", "B1pR"}) {
            const std::string verb = media.valueString(section, key);
            // An empty or "-" model key is skipped; any other must name an entry, and each class
            // needs at least one model.
            if (verb.empty() || verb == "-") continue;
            EXPECT_NE(store.find(verb), nullptr) << key << "=" << u8(verb);
            ++models;
        }
        EXPECT_GT(models, 0);
    }
}

TEST_F(SampleDictionary, EveryPronunciationSampleBelongsToAnEntry) {
    const std::string samples = stream::TestFolder::read(sampleFolder() + "/../../AUD/RUPRON.CIX");
    ASSERT_FALSE(samples.empty());
    for (std::size_t begin = 0; begin < samples.size();) {
        // Lines are split at CR LF; after the last line end equals the size and begin passes it,
        // which ends the loop.
        const std::size_t end = std::min(samples.find("\r\n", begin), samples.size());
        const std::string line = samples.substr(begin, end - begin);
        begin = end + 2;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << u8(line);
        const std::string hex = line.substr(tab + 1);
        // The field after the tab must be a non-empty, even-length run of hex digits, and the
        // field before it must name an entry.
        EXPECT_TRUE(!hex.empty() && hex.size() % 2 == 0 && hex.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos)
            << u8(line);
        EXPECT_NE(store.find(line.substr(0, tab)), nullptr) << u8(line);
    }
}

}  // namespace
}  // namespace nerq::lexicon
