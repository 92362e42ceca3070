// The name information through the library's C export, as the viewer calls it: getRuNameText
// for the names of the sample course in turn, each call into a fresh 4 KB buffer. Every call
// finds the course through the registry and re-checks the five names files, as it must; the
// BM_Part benchmarks time those steps and the text apart.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/env/settings.h"
#include "lang/api/course_directory.h"
#include "lang/api/lingtor.h"
#include "lang/names/names_engine.h"

namespace {

const std::filesystem::path kSampleCourse =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "samples/course";

// A registry of its own in a temporary folder, with the sample course registered; removed at exit.
class RegisteredCourse {
public:
    static const RegisteredCourse& get() {
        static const RegisteredCourse course;
        return course;
    }
    ~RegisteredCourse() { std::filesystem::remove_all(folder_); }
    RegisteredCourse(const RegisteredCourse&) = delete;
    RegisteredCourse& operator=(const RegisteredCourse&) = delete;

    // The section names of the course's names file, in file order.
    const std::vector<std::string>& names() const { return names_; }

private:
    RegisteredCourse() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nerq-name-text-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        ::setenv("NERQ_REGISTRY_DIR", folder_.c_str(), 1);
        if (!nerq::env::writeString("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir", "", kSampleCourse.string()))
            throw std::runtime_error("cannot register the sample course");
        readNames(kSampleCourse / "GR/JWL/NAME.DAT");
    }

    void readNames(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line, '\n');) {
            const std::size_t close = line.find(']');
            if (line.starts_with('[') && close != std::string::npos) names_.push_back(line.substr(1, close - 1));
        }
        if (names_.empty()) throw std::runtime_error("no names in " + file.string());
    }

    std::filesystem::path folder_;
    std::vector<std::string> names_;
};

// The text for one name, appended to an emptied 4 KB buffer; returns its length.
std::int32_t nameText(const std::string& name, const char* options, char (&buffer)[4096]) {
    buffer[0] = '\0';
    std::int32_t capacity = sizeof buffer;
    return getRuNameText(name.c_str(), buffer, &capacity, options);
}

void nameTexts(benchmark::State& state, const char* options) {
    const std::vector<std::string>& names = RegisteredCourse::get().names();
    char buffer[4096];
    for (const std::string& name : names)
        if (nameText(name, options, buffer) == 0 || std::strstr(buffer, "nicht in Datei") != nullptr) {
            state.SkipWithError(("no name information for " + name).c_str());
            return;
        }
    std::int64_t bytes = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        bytes += nameText(names[i], options, buffer);
        i = (i + 1) % names.size();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
    state.SetBytesProcessed(bytes);
}

void BM_NameTextPlain(benchmark::State& state) { nameTexts(state, ""); }
BENCHMARK(BM_NameTextPlain);

// The viewer's form: rich text with headers, descriptions and usage notes.
void BM_NameTextRich(benchmark::State& state) { nameTexts(state, "rhmpz"); }
BENCHMARK(BM_NameTextRich);

// The parts of one call, to show where its time goes. First: finding the course's names folder
// through the registry, which every call does.
void BM_PartCourseFolder(benchmark::State& state) {
    RegisteredCourse::get();
    for (auto _ : state) benchmark::DoNotOptimize(nerq::api::nameDataDir());
}
BENCHMARK(BM_PartCourseFolder);

// Then the check of the five names files for a change: one stat each.
void BM_PartNamesFilesCheck(benchmark::State& state) {
    RegisteredCourse::get();
    const std::string folder = nerq::api::nameDataDir();
    nerq::names::NamesEngine engine;
    engine.refresh(folder);
    for (auto _ : state) engine.refresh(folder);
}
BENCHMARK(BM_PartNamesFilesCheck);

// Last the text itself, from the loaded tables.
void BM_PartRichText(benchmark::State& state) {
    const std::vector<std::string>& names = RegisteredCourse::get().names();
    nerq::names::NamesEngine engine;
    engine.refresh(nerq::api::nameDataDir());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.nameText(names[i], "rhmpz"));
        i = (i + 1) % names.size();
    }
}
BENCHMARK(BM_PartRichText);

}  // namespace
