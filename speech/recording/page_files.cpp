/*
 * Splits a viewer path into folder and name pattern, and lists the folder's regular files matching
 * that pattern case-insensitively. deletePageFiles lists afresh on each call and deletes in
 * listing order.
 */
#include "speech/recording/page_files.h"

#include <fnmatch.h>

#include <filesystem>

#include "common/env/course_file.h"

namespace nerq::speech::recording {

namespace fs = std::filesystem;

PagePattern splitPagePattern(const std::string& path) {
    const std::string local = env::windowsPathToLocal(path);
    const auto slash = local.rfind('/');
    // "p12_*.wav" gives folder ".". "/x" gives folder "/" rather than an empty one.
    if (slash == std::string::npos) return {".", local};
    return {slash == 0 ? "/" : local.substr(0, slash), local.substr(slash + 1)};
}

std::vector<std::string> pageFiles(const PagePattern& pattern) {
    std::vector<std::string> files;
    // An empty pattern lists nothing, so deletePageFiles never touches the folder.
    if (pattern.name.empty()) return files;
    std::error_code error;
    // A folder that cannot be opened, or a later error, ends the listing with what was found so
    // far.
    for (fs::directory_iterator it(pattern.folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Windows matches names without regard to case; a link is no recording of ours.
        if (fnmatch(pattern.name.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        // symlink_status looks at the entry itself, so a link to a regular file is skipped.
        if (!fs::is_regular_file(it->symlink_status())) continue;
        files.push_back(it->path().string());
    }
    return files;
}

bool deletePageFiles(const PagePattern& pattern) {
    for (const std::string& file : pageFiles(pattern)) {
        std::error_code error;
        // remove also returns false for a file already gone, which likewise ends the deleting.
        if (!fs::remove(file, error) || error) return false;
    }
    return true;
}

}  // namespace nerq::speech::recording
