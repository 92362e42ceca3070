/*
 * Creates a folder and its missing parents by recursing from the full path towards the root and
 * making each folder on the way back, so parents come first. createFolders turns backslashes into
 * slashes and strips trailing slashes before the recursion. A callback held in a function-local
 * static and set by setFolderCreatedCallback is told of every folder actually made.
 */
#include "common/env/create_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "common/env/course_file.h"
#include "common/text/nerq_error.h"

namespace nerq::env {
namespace {

std::function<void(const std::string&)>& folderCreatedCallback() {
    static std::function<void(const std::string&)> callback;
    return callback;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// `folder` uses "/" only and has no trailing one.
void createFolder(const std::string& folder) {
    // Paths under 3 characters, such as "", "/", "ab" or "C:", end the recursion without a mkdir;
    // an existing folder ends it too, so its parents are not checked.
    if (folder.size() < 3 || isFolder(folder)) return;
    const std::size_t slash = folder.rfind('/');
    // Example: "/t/a/b" recurses into "/t/a" and then "/t" before making "/t/a/b"; a slash at
    // position 0 recurses into "", which returns at once.
    if (slash != std::string::npos) createFolder(folder.substr(0, slash));
    if (::mkdir(folder.c_str(), 0777) != 0) {
        // errno is saved before isFolder calls stat, which may change it.
        const int error = errno;
        // Someone else may have made it meanwhile; a file of that name is no folder, though.
        if (error == EEXIST && isFolder(folder)) return;
        throw NerqError(folder + "\rkann nicht angelegt werden (" + std::to_string(error) + ")");
    }
    // Only folders made by this mkdir are reported; the early returns above report nothing.
    if (folderCreatedCallback()) folderCreatedCallback()(folder);
}

}  // namespace

void createFolders(const std::string& path) {
    std::string folder = windowsPathToLocal(path);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    createFolder(folder);
}

void setFolderCreatedCallback(std::function<void(const std::string&)> callback) {
    folderCreatedCallback() = std::move(callback);
}

}  // namespace nerq::env
