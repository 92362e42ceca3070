/*
 * Reads the executable's path from the /proc/self/exe link once and caches it in function-local
 * statics; if the link cannot be read, both results are empty.
 */
#include "common/env/program_path.h"

#include <filesystem>
#include <system_error>

namespace nerq::env {

const std::string& programFile() {
    static const std::string file = [] {
        std::error_code error;
        const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : path.string();
    }();
    return file;
}

const std::string& programDir() {
    static const std::string dir = [] {
        const std::string& file = programFile();
        // With an empty file name, rfind gives npos and npos + 1 wraps to 0, so the folder is
        // empty too.
        return file.substr(0, file.rfind('/') + 1);
    }();
    return dir;
}

}  // namespace nerq::env
