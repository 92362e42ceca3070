/*
 * Finds the keyboard layout file through two registry places and a default in the program's
 * folder, and reads and writes the selected layout number as decimal text in the registry.
 */
#include "common/env/keyboard_layout_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/env/decimal_text.h"
#include "common/env/program_path.h"
#include "common/env/settings.h"

namespace nerq::env {
namespace {

constexpr size_t kMaxPathLength = 4096;

bool isFile(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps is_regular_file from throwing; an empty path, a folder or an
    // error all count as no file.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string keyboardLayoutFile() {
    for (const char* place : {"E\\_KyrKlavimo", "R\\_KyrKlavimo"}) {
        // The places are tried in order, so a user's setting naming a real file wins even when the
        // machine's is set too.
        const std::string path = readStringSplit(place, kMaxPathLength);
        if (isFile(path)) return path;
    }
    return programDir() + "klavimo.klo";
}

int readSelectedLayout(int previous) {
    // Written with the key's first spelling, read back in lower case: both reach the one key.
    const auto number = parseDecimal(readString("E\\_kyrkeysel", ""));
    if (!number || *number < 0) return previous;
    // Numbers above kLastLayout are capped rather than rejected: "999999" gives 4.
    return int(std::min<std::int64_t>(*number, kLastLayout));
}

void writeSelectedLayout(int layout) { writeString("E\\_KyrKeySel", "", std::to_string(layout)); }

}  // namespace nerq::env
