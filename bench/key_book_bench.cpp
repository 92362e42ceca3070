// Reading and checking an exercise file of 10,000 problems of mixed types (target: under
// 100 ms), from a file on disk as the player reads it at start.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "player/book/course_text.h"
#include "player/book/key_buch.h"

namespace {

// One problem of each kind in turn, as course authors write them.
std::string problem(int n) {
    // n % 5 cycles through the five kinds, so 10,000 problems give 2,000 of each.
    switch (n % 5) {
    case 0:
        return "\\page\n1 s#\nWie heißt {\\i das Haus} auf Russisch?\\\n{\\kh\nEin kurzes Wort.\\\n}\\\n"
               "{\\ks\n{\\cchs204 д\\acu ом}\\\n!]{\\cchs204 дом} ?]{\\cchs204 не}\\\n}\\\n";
    case 1:
        return "\\page\n1 m\nWas bedeutet {\\cchs204 спаси\\acu бо}?\\\n.rBitte\\\n.rDanke\\\n"
               ".rEntschuldigung\\\n{\\kh\nMan sagt es, wenn man etwas bekommt.\\\n}\\\n{\\ks\n2\\\n}\\\n";
    case 2:
        return "\\page\n2 S#\nÜbersetzen Sie: {\\i Ich heiße Anna.}\\\n{\\kh\n{\\cchs204 Меня\\acu  зову\\acu "
               "т}\\\n}\\\n"
               "{\\ks\n{\\cchs204 Мен\\acu я зов\\acu ут \\acu Анна}\\\n!#3 !\\{{\\cchs204 меня зовут Анна}\\\n}\\\n";
    case 3:
        return "\\page\n1 s+ sep=,\nNennen Sie die drei Geschlechter.\\\n{\\kh\n}\\\n'Geschlechter: _30_\\\n"
               "'männlich\\\n{\\ks\n!=männlich,weiblich,sächlich\\\n}\\\n";
    default: return "\\page\n1 t\n{\\b Zwischentext}\\\nDas russische Alphabet hat 33 Buchstaben.\\\n";
    }
}

class KeyFile {
public:
    explicit KeyFile(int problems) {
        std::string text = "§  \\s1\\\nKEYFILE KEIN ZUFALL typ=s# time=900\\\nÜbungen\\\n";
        for (int n = 0; n < problems; ++n) text += problem(n);
        std::string bytes;
        // The text is first converted from UTF-8 to course bytes, and then every LF becomes CR LF.
        // The size recorded below is therefore that of the bytes written to disk.
        for (const char c : nerq::player::courseBytesFromUtf8(text)) {
            if (c == '\n') bytes += '\r';
            bytes += c;
        }
        // The process id keeps the names of runs that happen at the same time apart.
        path_ = std::filesystem::temp_directory_path() / ("nerq-key-bench-" + std::to_string(::getpid()) + ".key");
        std::ofstream(path_, std::ios::binary) << bytes;
        size_ = bytes.size();
    }
    ~KeyFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }
    std::size_t size() const { return size_; }

private:
    std::filesystem::path path_;
    std::size_t size_ = 0;
};

void BM_LoadKeyFile(benchmark::State& state) {
    // The file is written once, outside the timed loop; state.range(0) is the 10,000 given by Arg
    // below.
    const KeyFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new book in each iteration, so every load starts from an empty object and its teardown
        // is timed too.
        nerq::player::TKeyBuch book;
        const int code = book.load(file.path());
        // A non-zero return code, or a problem count other than the number written, marks the run
        // as failed.
        if (code != 0 || book.problemCount != state.range(0)) state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(book.problems.data());
    }
    // The rate counts the bytes on disk, CRs included, once per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
    state.counters["problems"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LoadKeyFile)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
