#pragma once
// Test support: small course dictionaries written in UTF-8 as "name|line;line;...", stored as a
// sorted CP1251 section file in <folder>/GR/JWL/Jwl.jwl (so that the course folder is two
// levels above, as in a real course) and opened in a TJwlSections.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "common/text/text_test_util.h"
#include "lang/dictionary/jwl_sections.h"

namespace nerq::dictionary::testing {

using text::testing::cp;
using text::testing::u8;

// The body of "line;line" in the store's form: CP1251, every line ended by CR.
inline std::string entryBody(std::string_view utf8Lines) {
    std::string body = cp(utf8Lines);
    if (body.empty()) return body;
    std::replace(body.begin(), body.end(), ';', '\r');
    return body + "\r";
}

// The bytes of a section file holding the entries in the store's order.
inline std::string dictionaryFile(const std::vector<std::string>& entries) {
    std::vector<std::pair<std::string, std::string>> sections;
    for (const std::string& e : entries) {
        const std::size_t bar = e.find('|');
        sections.emplace_back(cp(e.substr(0, bar)), bar == std::string::npos ? "" : cp(e.substr(bar + 1)));
    }
    const lexicon::NameCompare full = lexicon::russianComparisons().full;
    std::stable_sort(sections.begin(), sections.end(), [&](const auto& a, const auto& b) { return full(a.first, b.first) < 0; });
    std::string file;
    for (const auto& [name, lines] : sections) {
        file += "[" + name + "]\r\n";
        std::string body = lines;
        std::replace(body.begin(), body.end(), ';', '\n');
        std::string crlf;
        for (const char c : body) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        if (!crlf.empty()) file += crlf + "\r\n";
    }
    return file;
}

// The bundled sample course (its dictionary is GR/JWL/Jwl.jwl), found from the test data folder
// CTest names or from this source file.
inline std::filesystem::path sampleCourseFolder() {
    const char* data = std::getenv("NERQ_TEST_DATA");
    const std::filesystem::path here =
        data ? std::filesystem::path(data) : std::filesystem::path(__FILE__).parent_path();
    return here.parent_path().parent_path() / "samples/course";
}

class DictionaryFixture {
public:
    // Writes the entries as the course dictionary and opens it; small blocks, so that look-ups
    // cross block boundaries.
    void open(const std::vector<std::string>& entries, std::size_t blockBytes = 64) {
        std::filesystem::create_directories(folder.path("GR/JWL"));
        store.open(folder.write("GR/JWL/Jwl.jwl", dictionaryFile(entries)), blockBytes);
    }
    JwlSection entry(std::string_view utf8Name) { return store.find(cp(utf8Name)); }
    std::string name(const JwlSection& e) { return e ? u8(e->header()) : "<null>"; }

    stream::TestFolder folder;
    env::RecordedMessages boxes;
    TJwlSections store;
};

}  // namespace nerq::dictionary::testing
