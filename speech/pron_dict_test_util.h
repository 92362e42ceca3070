#pragma once
// Test support: a small talking dictionary built in a fresh folder from short WAV recordings.
#include <string>
#include <vector>

#include "audio/wav_file.h"
#include "common/stream/test_folder.h"
#include "speech/dictionary_builder.h"
#include "speech/key_text.h"

namespace nerq::speech::test {

struct Word {
    const char* keyUtf8;
    std::uint8_t charset;
    std::uint8_t speaker;
};

inline constexpr const char* kWbName = "TESTDE";

// Builds the words into folder and returns the wildcard name that opens them.
inline std::string buildWords(const stream::TestFolder& folder, const std::vector<Word>& words) {
    std::vector<ListedEntry> entries;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string data(8 + 2 * i, static_cast<char>(i + 1));  // a distinct sound per word
        const std::string wav = audio::wavHeader(1, 22050, audio::kWavHeaderSize + std::int64_t(data.size()), 16);
        const std::string name = "w" + std::to_string(i) + ".wav";
        folder.write(name, wav + data);
        entries.push_back({keyFromUtf8(words[i].keyUtf8, words[i].charset), words[i].charset, words[i].speaker,
                           folder.path(name)});
    }
    buildDictionary(kWbName, folder.path(""), entries);
    return folder.path(std::string(kWbName) + "??.AIX");
}

}  // namespace nerq::speech::test
