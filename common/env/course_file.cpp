/*
 * Resolves a course file path written with backslashes and in any case against the real Linux file
 * system, one path element at a time. findCourseFile converts the relative part, then walks the
 * path from "/" or from the current folder. Each element that exists as written is kept; otherwise
 * entryIgnoringCase lists the folder built so far for a name differing only in ASCII case. The
 * first element with no match ends the walk, and the path as given is returned.
 */
#include "common/env/course_file.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace nerq::env {
namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool sameIgnoringAsciiCase(std::string_view x, std::string_view y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](char p, char q) { return asciiLower(p) == asciiLower(q); });
}

// The entry of `folder` named `name` in another case. Of several, the first in byte order, so
// that the choice does not depend on the order in which the folder lists them.
std::optional<std::string> entryIgnoringCase(const std::string& folder, std::string_view name) {
    // An empty folder means the walk started from a relative path, so the current folder is
    // listed.
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view candidate = entry->d_name;
        // Several case variants are decided by byte order: "NAME.DAT" beats "Name.dat" because 'A'
        // (0x41) sorts before 'a' (0x61).
        if (sameIgnoringAsciiCase(candidate, name) && (!found || candidate < *found)) {
            found = std::string(candidate);
        }
    }
    ::closedir(listing);
    return found;
}

std::string joined(const std::string& folder, std::string_view name) {
    // No slash is added after the root "/", so joining "/" and "tmp" gives "/tmp", not "//tmp".
    return (folder.empty() || folder.back() == '/' ? folder : folder + '/') + std::string(name);
}

}  // namespace

std::string windowsPathToLocal(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string withTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string findCourseFile(const std::string& dir, const std::string& relative) {
    const std::string asGiven = withTrailingSlash(dir) + windowsPathToLocal(relative);
    // An absolute path starts the walk at "/"; a relative one starts at "", which joined and
    // entryIgnoringCase treat as the current folder.
    std::string found = asGiven.starts_with('/') ? "/" : "";
    std::string_view rest = asGiven;
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        // For the last element find gives npos, so name is all of rest, and min keeps the removal
        // from running past the end.
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        // Empty elements from doubled, leading or trailing separators are skipped, so
        // "\gr\\enklit.txt\" walks like "gr/enklit.txt".
        if (name.empty()) continue;
        std::string next = joined(found, name);
        // An element existing exactly as written is taken without listing, so it wins over any
        // case variant earlier in byte order.
        if (!exists(next)) {
            const std::optional<std::string> entry = entryIgnoringCase(found, name);
            if (!entry) return asGiven;
            next = joined(found, *entry);
        }
        found = std::move(next);
    }
    return found;
}

}  // namespace nerq::env
