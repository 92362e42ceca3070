// The section store on generated CP1251 section files: loading a 50 MB file (bytes per second
// and the peak memory it takes, relative to the file size) and looking names up in a store of
// 100,000 sections - by exact name, the tolerant way a user types a name, and a name it lacks.
//
// peak_mem_per_file_byte: VmHWM after the loads minus VmRSS before them (the peak is reset
// through /proc/self/clear_refs first; peak_reset=0 means it could not be, and the figure is
// then VmHWM after minus VmHWM before), divided by the file size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/sections/ini_data.h"
#include "common/text/case_map.h"
#include "common/text/codepage.h"

namespace {

using nerq::sections::TIniData;
using nerq::text::CodePage;

std::string cp(std::string_view utf8) { return nerq::text::fromUtf8(utf8, CodePage::Cyrillic1251); }

// CP1251 pieces from a UTF-8 list separated by "|".
std::vector<std::string> pieces(std::string_view utf8) {
    std::vector<std::string> out;
    for (std::size_t start = 0;;) {
        const std::size_t bar = utf8.find('|', start);
        out.push_back(cp(utf8.substr(start, bar - start)));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

// A name as the store holds it ("Вас\acu илий") and as a user types it ("василий"). stemEnd is
// where a "|" stem mark may go: before the last syllable.
struct Name {
    std::string stored;
    std::string typed;
    std::size_t stemEnd = 0;
};

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_);
    }
    bool chance(std::size_t oneIn) { return pick(oneIn) == 0; }
    template <class T>
    const T& any(const std::vector<T>& choices) {
        return choices[pick(choices.size())];
    }

private:
    std::mt19937 engine_;
};

class NameMaker {
public:
    explicit NameMaker(Random& random) : random_(random) {}

    Name next() {
        const std::size_t syllables = random_.any(syllableCounts_);
        const std::size_t stressed = random_.pick(syllables);
        Name name;
        for (std::size_t i = 0; i < syllables; ++i) {
            if (i + 1 == syllables) name.stemEnd = name.stored.size();
            const std::string& onset = random_.any(onsets_);
            name.stored += onset;
            name.typed += onset;
            std::string vowel = random_.any(vowels_);
            name.typed += vowel == yo_ ? ye_ : vowel;  // a user types е for ё
            if (i == stressed && vowel != yo_ && syllables > 1) name.stored += "\\acu ";
            name.stored += vowel;
            if (random_.chance(3)) {
                const std::string& coda = random_.any(codas_);
                name.stored += coda;
                name.typed += coda;
            }
        }
        name.stored[0] = nerq::text::cyrUpper(name.stored[0]);
        return name;
    }

private:
    Random& random_;
    const std::vector<std::size_t> syllableCounts_ = {2, 2, 3, 3, 3, 4};
    const std::vector<std::string> onsets_ =
        pieces("б|в|г|д|ж|з|к|л|м|н|п|р|с|т|ф|х|ц|ч|ш|щ|ст|пр|кр|тр|гр|бр|сл|зв|дв|св|вл");
    const std::vector<std::string> vowels_ = pieces("а|е|и|о|у|ы|я|ю|э|ё");
    const std::vector<std::string> codas_ = pieces("н|к|т|л|р|й|ль|м|в");
    const std::string ye_ = cp("е");
    const std::string yo_ = cp("ё");
};

// One section of a names-like file, lines ended by CR LF: a header with a "|" stem mark now and
// then, base forms, stem values, lower-case keys now and then, a note that may end in a
// backslash or go on in TAB continuation lines, a comment or an empty line now and then.
class SectionMaker {
public:
    explicit SectionMaker(unsigned seed) : random_(seed), names_(random_) {}

    // Appends the section to text and returns its name.
    Name append(std::string& text) {
        const Name name = names_.next();
        text += '[';
        if (random_.chance(4))
            text.append(name.stored, 0, name.stemEnd).append("|").append(name.stored, name.stemEnd);
        else
            text += name.stored;
        text += "]\r\n";
        appendValues(text, name);
        return name;
    }

private:
    void appendValues(std::string& text, const Name& name) {
        text += "A=" + name.stored + "\r\n";
        if (random_.chance(3)) text += "B=" + names_.next().stored + "\r\n";
        const std::size_t stems = 1 + random_.pick(3);
        for (std::size_t i = 1; i <= stems; ++i) {
            text += random_.chance(5) ? "v" : "V";
            text += std::to_string(i) + '=' + names_.next().stored + '(' + random_.any(tails_) + ")\r\n";
        }
        if (random_.chance(8)) text += ";" + notes_[0] + "\r\n";
        if (random_.chance(2)) appendNote(text);
        if (random_.chance(10)) text += "\r\n";
    }

    void appendNote(std::string& text) {
        text += "N=" + random_.any(notes_);
        if (random_.chance(4)) text += '\\';
        text += "\r\n";
        for (std::size_t more = random_.pick(3); more > 0; --more) text += '\t' + random_.any(notes_) + "\r\n";
    }

    Random random_;
    NameMaker names_;
    const std::vector<std::string> tails_ = pieces("1,k,n|а,к_а,Оo|1,c,n,к_а|\\acu уся|°\\acu ита,°\\acu итк_а|,");
    const std::vector<std::string> notes_ = {
        nerq::text::de("Koseform, im Alltag gebräuchlich"), nerq::text::de("sehr liebevoll, unter Kindern"),
        nerq::text::de("vertraulich bis derb"), nerq::text::de("veraltet, in der Literatur des 19. Jahrhunderts"),
        nerq::text::de("volkstümlich, auf dem Land")};
};

// A generated section file in a temporary folder, removed with the object.
class SectionFile {
public:
    // Sections until the file holds at least minBytes or exactly sectionCount sections, whichever
    // comes first; the names are kept when keepNames is set.
    SectionFile(const std::filesystem::path& path, std::int64_t minBytes, std::size_t sectionCount, bool keepNames)
        : path_(path) {
        SectionMaker maker(2024);
        std::ofstream out(path_, std::ios::binary);
        std::string chunk;
        for (std::size_t i = 0; i < sectionCount && bytes_ < minBytes; ++i) {
            Name name = maker.append(chunk);
            if (keepNames) names_.push_back(std::move(name));
            if (chunk.size() >= kChunkBytes) flush(out, chunk);
        }
        flush(out, chunk);
    }
    ~SectionFile() { std::filesystem::remove(path_); }
    SectionFile(const SectionFile&) = delete;
    SectionFile& operator=(const SectionFile&) = delete;

    std::string path() const { return path_.string(); }
    std::int64_t bytes() const { return bytes_; }
    const std::vector<Name>& names() const { return names_; }

private:
    static constexpr std::size_t kChunkBytes = 1 << 20;

    void flush(std::ofstream& out, std::string& chunk) {
        out.write(chunk.data(), std::streamsize(chunk.size()));
        bytes_ += std::int64_t(chunk.size());
        chunk.clear();
    }

    std::filesystem::path path_;
    std::int64_t bytes_ = 0;
    std::vector<Name> names_;
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nerq-ini-data-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The files, made on first use and removed at exit (files before their folder).
struct Files {
    static constexpr std::int64_t kLargeBytes = 50 << 20;
    static constexpr std::size_t kLookupSections = 100'000;

    static Files& get() {
        static Files files;
        return files;
    }
    const SectionFile& large() {
        if (!large_) large_ = std::make_unique<SectionFile>(folder_.path() / "large.dat", kLargeBytes, SIZE_MAX, false);
        return *large_;
    }
    const SectionFile& lookup() {
        if (!lookup_)
            lookup_ = std::make_unique<SectionFile>(folder_.path() / "lookup.dat", INT64_MAX, kLookupSections, true);
        return *lookup_;
    }

private:
    TempFolder folder_;
    std::unique_ptr<SectionFile> large_;
    std::unique_ptr<SectionFile> lookup_;
};

long statusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

bool resetPeakMemory() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return bool(clearRefs);
}

void BM_LoadSectionFile(benchmark::State& state) {
    const SectionFile& file = Files::get().large();
    ::malloc_trim(0);  // memory freed earlier must not hide what the loads take
    const bool peakReset = resetPeakMemory();
    const long before = statusKilobytes(peakReset ? "VmRSS" : "VmHWM");
    int sections = 0;
    for (auto _ : state) {
        auto store = std::make_unique<TIniData>();
        store->open(file.path());
        sections = store->sectionCount();
        state.PauseTiming();  // dropping the store is not part of loading it
        store.reset();
        state.ResumeTiming();
    }
    const long peak = statusKilobytes("VmHWM");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * file.bytes());
    state.counters["sections"] = sections;
    state.counters["peak_mem_per_file_byte"] = double(peak - before) * 1024.0 / double(file.bytes());
    state.counters["peak_reset"] = peakReset;
}
BENCHMARK(BM_LoadSectionFile)->Unit(benchmark::kMillisecond);

// The store of 100,000 sections and random probes into it.
class LookupStore {
public:
    static LookupStore& get() {
        static LookupStore store;
        return store;
    }

    TIniData store;
    std::vector<std::string> exact;    // stored names
    std::vector<std::string> typed;    // lower case, no marks, е for ё
    std::vector<std::string> missing;  // names the store lacks

private:
    static constexpr std::size_t kProbes = 1 << 16;

    LookupStore() {
        const SectionFile& file = Files::get().lookup();
        store.open(file.path());
        Random random(99);
        const std::string hardSign = cp("ъ");  // no generated name has one
        for (std::size_t i = 0; i < kProbes; ++i) {
            const Name& name = random.any(file.names());
            exact.push_back(name.stored);
            typed.push_back(name.typed);
            missing.push_back(name.stored + hardSign);
        }
    }
};

template <class Probe>
void lookUp(benchmark::State& state, const std::vector<std::string>& probes, Probe probe) {
    std::size_t i = 0;
    for (auto _ : state) {
        probe(probes[i]);
        i = (i + 1) % probes.size();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}

void BM_ExactLookup(benchmark::State& state) {
    LookupStore& fixture = LookupStore::get();
    char value[256];
    lookUp(state, fixture.exact, [&](const std::string& name) {
        benchmark::DoNotOptimize(fixture.store.getValue(name, "A", sizeof value, value, ""));
    });
}
BENCHMARK(BM_ExactLookup);

// As the library asks: an exact entry first, then the names equal at the first level.
void BM_TolerantLookup(benchmark::State& state) {
    LookupStore& fixture = LookupStore::get();
    std::string name;
    lookUp(state, fixture.typed, [&](const std::string& typed) {
        name = typed;
        benchmark::DoNotOptimize(fixture.store.nearLookup(name, true));
    });
}
BENCHMARK(BM_TolerantLookup);

void BM_MissingNameLookup(benchmark::State& state) {
    LookupStore& fixture = LookupStore::get();
    char value[256];
    lookUp(state, fixture.missing, [&](const std::string& name) {
        benchmark::DoNotOptimize(fixture.store.getValue(name, "A", sizeof value, value, ""));
    });
}
BENCHMARK(BM_MissingNameLookup);

}  // namespace
