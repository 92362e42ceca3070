/*
 * Checks paths on disk with the error-code overloads of std::filesystem, so a failure reads as
 * false instead of throwing. A file whose name differs only in case is found through
 * findCourseFile.
 */
#include "player/settings/local_files.h"

#include <filesystem>
#include <system_error>

#include "common/env/course_file.h"

namespace nerq::player {

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string existingFile(const std::string& path) {
    if (isRegularFile(path)) return path;
    if (path.empty() || path.back() == '/') return {};
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string found = env::findCourseFile(dir, path.substr(slash + 1));
    if (!isRegularFile(found)) return {};
    // A bare name keeps its bare form: only the part of the found path after its last slash is
    // returned.
    return slash == std::string::npos ? found.substr(found.rfind('/') + 1) : found;
}

}  // namespace nerq::player
