// Thousands of random files, biased towards the bytes the formats give a meaning, loaded through
// every reader and looked up in: errors must be the readers' own, and nothing may crash, hang or
// touch memory it does not own (run under the sanitizers).
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "common/sections/ini.h"
#include "common/sections/ini_data.h"
#include "common/sections/sections_test_util.h"
#include "common/sections/sorted_sections.h"
#include "common/text/nerq_error.h"

namespace nerq::sections {
namespace {

// A fixed seed makes every run produce the same files, so the failing iteration named by
// SCOPED_TRACE can be repeated.
class RandomFiles {
public:
    explicit RandomFiles(unsigned seed) : random_(seed) {}

    // Four in five files start with "[". Three in a hundred may reach 40000 bytes, and the rest
    // stay under 600. An appended word may carry a file a little past its drawn size.
    std::string file() {
        std::string bytes;
        if (chance(80)) bytes += '[';
        const std::size_t size = chance(3) ? below(40000) : below(600);
        while (bytes.size() < size) bytes += chance(20) ? word() : std::string(1, byte());
        return bytes;
    }

    // Names and keys to look up: pieces of the file and random words.
    std::vector<std::string> probes(const std::string& bytes) {
        // The first three probes are fixed short names, then two words, then up to six slices of
        // up to 11 bytes taken from the file itself, so lookups also hit names the file holds.
        std::vector<std::string> probes{"", "_", "~", word(), word()};
        for (int i = 0; i < 6 && !bytes.empty(); ++i) {
            const std::size_t from = below(bytes.size());
            probes.push_back(bytes.substr(from, below(12)));
        }
        return probes;
    }

    // An n of 0 gives 0 and avoids a division by zero. chance(p) is true for p of the 100 equally
    // likely values.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(random_() % n); }
    bool chance(int percent) { return int(below(100)) < percent; }

private:
    char byte() {
        static const std::string meaningful = "[]|=\r\n\t\\;$D_+-~\xB0 (),:K1V";
        if (chance(45)) return meaningful[below(meaningful.size())];
        // Draws from 0xC0 to 0xFF.
        if (chance(50)) return char(0xC0 + below(64));  // Cyrillic letters
        return char(below(256));
    }
    std::string word() {
        static const char* words[] = {"\\acu ", "\\gra ",  "\\cchs204 ",      "\\cchs0 ",
                                      "\r\n[",  "]\r\n",   "\r\n\t",          "\\\r\n",
                                      "=",      ";$D\r\n", "[_default_]\r\n", "[-]\r\nOnlySectNams=1\r\n",
                                      "\xA8",   "\xB8",    "+\r\n",           "-\r\n"};
        return words[below(std::size(words))];
    }

    std::mt19937 random_;
};

// A NerqError from open is an accepted outcome and ends the check; any other exception fails the
// test.
void exerciseStore(const std::string& file, const std::vector<std::string>& probes, RandomFiles& random) {
    TIniData store;
    try {
        store.open(file);
    } catch (const NerqError&) {
        return;
    }
    store.verify();
    for (const std::string& name : probes) {
        for (const std::string& key : probes) {
            const std::string value = store.value(name, key, "d");
            char dest[8];
            // The capacity is 1 to 8, within dest. getValue must return the full length while
            // copying at most capacity - 1 characters and a terminating zero. For example, a
            // six-character value with capacity 4 gives three characters, a zero and the return 6.
            const auto capacity = std::int32_t(1 + random.below(sizeof dest));
            ASSERT_EQ(store.getValue(name, key, capacity, dest, "d"), std::int32_t(value.size()));
            const std::size_t copied = std::min(value.size(), std::size_t(capacity - 1));
            ASSERT_EQ(std::string_view(dest, copied), std::string_view(value).substr(0, copied));
            ASSERT_EQ(dest[copied], '\0');
        }
        for (const bool exactFirst : {true, false}) {
            std::string near = name;
            const int found = store.nearLookup(near, exactFirst);
            ASSERT_GE(found, -1);
            // Only a positive result is matched against the list of near names.
            if (found > 0) {
                ASSERT_EQ(store.nearNames().size(), std::size_t(found));
            }
        }
        // The results are thrown away; these calls only have to run without crashing.
        if (const auto section = store.findSection(name)) {
            section->stemLength();
            section->plusLine();
            section->writtenText();
        }
        store.sectionAfter(name);
        store.sectionBefore(name);
    }
}

// A failed open is ignored here, and the lookups still run on whatever the reader holds.
void exerciseSorted(const std::string& file, const std::vector<std::string>& probes) {
    TIniDataSortedSections reader;
    try {
        reader.open(file);
    } catch (const NerqError&) {
    }
    for (const std::string& name : probes)
        for (const std::string& key : probes) {
            char dest[4];
            // With only 4 bytes of room, most values are cut off, yet the returned length must
            // match the full value string.
            ASSERT_EQ(reader.value(name, key, sizeof dest, dest, ""),
                      std::int32_t(reader.valueString(name, key).size()));
            reader.valueStringLinear(name, key);
        }
}

void exerciseIni(const std::string& file, const std::vector<std::string>& probes, bool write) {
    TIniOptions options;
    options.quoteValues = true;
    TIni ini(file, options);
    // The section names the reader found are read back with comments included.
    for (const std::string& name : ini.sectionNames()) ini.readSection(name, true);
    for (const std::string& name : probes) {
        ini.readString(name, name, "d");
        ini.readInteger(name, name, 1);
    }
    if (write) ini.write();
}

// Boxes that the readers show for bad files are recorded here rather than shown.
TEST(RandomFilesTest, NoReaderCrashesOnRandomBytes) {
    const testing::RecordedMessages messages;
    testing::Fixtures files;
    RandomFiles random(1729);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random.file();
        const std::string file = files.writeBytes("random.dat", bytes);
        const auto probes = random.probes(bytes);
        SCOPED_TRACE(i);
        exerciseStore(file, probes, random);
        exerciseSorted(file, probes);
        exerciseIni(file, probes, i % 50 == 0);  // each write waits for the disk
        // An ASSERT inside a helper leaves only that helper, so the loop stops here on the first
        // fatal failure.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace nerq::sections
