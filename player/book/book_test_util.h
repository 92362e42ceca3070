#pragma once
// Test helpers: exercise files are written in UTF-8 in the test sources, with "\n" for the line
// ends; they are stored in the course's code pages with CR LF and read from a private folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "player/book/course_text.h"
#include "player/book/key_buch.h"
#include "player/book/key_errors.h"

namespace nerq::player::testing {

inline std::string crLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class KeyFolder {
public:
    KeyFolder() {
        dir_ = std::filesystem::temp_directory_path() /
               ("nerq-key-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_);
    }
    ~KeyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    KeyFolder(const KeyFolder&) = delete;
    KeyFolder& operator=(const KeyFolder&) = delete;

    // Writes the bytes as they are.
    std::string writeBytes(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Writes UTF-8 text in the course's code pages with CR LF.
    std::string write(const std::string& name, std::string_view utf8) const {
        return writeBytes(name, crLf(courseBytesFromUtf8(utf8)));
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
};

struct LoadResult {
    int number;
    int line;
};

inline LoadResult loadResult(TKeyBuch& book, const std::string& path) {
    const int code = book.load(path);
    return {keyErrorNumber(code), keyErrorLine(code)};
}

// The folder of the sample course's exercise files.
inline std::filesystem::path sampleKeyFolder() {
    const char* data = std::getenv("NERQ_TEST_DATA");
    return std::filesystem::path(data ? data : ".") / ".." / ".." / "samples" / "course" / "KEY";
}

}  // namespace nerq::player::testing
