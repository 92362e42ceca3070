/*
 * Wraps the library's buffer-filling exports as functions that return std::string. Each wrapper
 * gives `growing` a lambda that calls one export on a zeroed buffer. `growing` retries with a
 * buffer four times larger while the NUL-terminated answer comes within two bytes of the size, and
 * stops at the largest size. The wrappers pass different lengths: RussIpa, RussAvanesov, AdaptIpa
 * and RussPTModify get the size, getSectionNames and getRuNameParts get size + 1, and
 * getRuNameText gets a pointer to size + 1.
 */
#include "tools/lingtor/export_calls.h"

#include <functional>
#include <vector>

#include "lang/api/lingtor.h"

namespace nerq::lingtor {
namespace {

constexpr std::int32_t kFirstSize = 4096;
constexpr std::int32_t kLargestSize = 16 << 20;

// A result that (nearly) fills the buffer may have been cut: ask again with a larger one.
// `call` gets a buffer of size + 1 bytes and the size to pass as length.
std::string growing(const std::function<void(char*, std::int32_t)>& call) {
    for (std::int32_t size = kFirstSize;; size *= 4) {
        // Zero-filled, so whatever the export leaves unwritten reads as the end of the string.
        std::vector<char> buffer(std::size_t(size) + 1, '\0');
        call(buffer.data(), size);
        std::string result(buffer.data());
        // Sizes go 4096, 16384, … up to 16777216, which equals kLargestSize and is returned as it
        // is. At 4096 an answer of 4093 characters is kept (4095 < 4096), while 4094 characters
        // asks again at 16384.
        if (result.size() + 2 < std::size_t(size) || size >= kLargestSize) return result;
    }
}

}  // namespace

std::string russIpa(const std::string& text, const std::string& options) {
    return growing([&](char* b, std::int32_t n) { RussIpa(b, n, text.c_str(), options.c_str()); });
}

std::string russAvanesov(const std::string& text, const std::string& options) {
    return growing([&](char* b, std::int32_t n) { RussAvanesov(b, n, text.c_str(), options.c_str()); });
}

std::string adaptIpa(const std::string& code, std::int32_t kind) {
    return growing([&](char* b, std::int32_t n) { AdaptIpa(b, n, code.c_str(), kind); });
}

std::string russPtModify(const std::string& code, const std::string& options, std::int32_t flags) {
    return growing(
        [&](char* b, std::int32_t n) { RussPTModify(b, n, code.c_str(), options.c_str(), flags); });
}

SectionAnswer sectionNames(const std::string& name, bool noLookup) {
    SectionAnswer answer{};
    answer.name = growing([&](char* b, std::int32_t n) {
        // Runs once per attempt, so the return value from the last, large-enough call is the one
        // kept.
        answer.result = getSectionNames(noLookup ? 1 : 0, name.c_str(), b, n + 1, 0);
    });
    return answer;
}

std::string ruNameParts() {
    return growing([](char* b, std::int32_t n) { getRuNameParts("", b, n + 1); });
}

std::string ruNameText(const std::string& name, const std::string& options) {
    return growing([&](char* b, std::int32_t n) {
        std::int32_t capacity = n + 1;
        getRuNameText(name.c_str(), b, &capacity, options.c_str());
    });
}

}  // namespace nerq::lingtor
