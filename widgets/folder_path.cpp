/*
 * Handles the chooser's "/" paths as plain strings; only nearestExistingFolder asks the file
 * system, through isFolder. withoutTrailingSlashes is the common first step, and it never shortens
 * a path below one character, so the root "/" survives every function.
 */
#include "widgets/folder_path.h"

#include <filesystem>
#include <system_error>

namespace nerq::widgets {
namespace {

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool isFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Stops at one character: "//" becomes "/", and "/a//" becomes "/a".
std::string withoutTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

}  // namespace

std::string withTrailingSlash(std::string_view path) {
    std::string folder = withoutTrailingSlashes(path);
    // "/" already ends in a slash, so adding another would give "//".
    if (folder != "/") folder += '/';
    return folder;
}

std::string nearestExistingFolder(std::string_view path) {
    std::string folder = withoutTrailingSlashes(path);
    while (!folder.empty() && !isFolder(folder)) {
        const std::size_t slash = folder.rfind('/');
        // A relative path with no "/" left has no parent to try, so the result is empty.
        if (slash == std::string::npos) return {};
        // A slash at position 0 keeps the root: "/gone" is cut to "/" rather than to an empty
        // string.
        folder = withoutTrailingSlashes(folder.substr(0, slash == 0 ? 1 : slash));
    }
    return folder;
}

std::optional<std::string> newFolderPath(std::string_view parent, std::string_view name) {
    // Any "/" would let the name reach another folder, and "." or ".." would name the parent
    // itself or the one above it.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        return std::nullopt;
    return withTrailingSlash(parent) + std::string(name);
}

}  // namespace nerq::widgets
