/*
 * Resolves a page name given in Windows form to an existing file. Backslashes become slashes and
 * the path is first tried as it stands. Otherwise the path is rebuilt one component at a time,
 * each component matched against the entries of its folder without regard to ASCII letter case.
 */
#include "tools/quorel-host/page_path.h"

#include <algorithm>
#include <cctype>

namespace nerq::quorelhost {
namespace {

bool equalWithoutCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<std::filesystem::path> entryWithoutCase(const std::filesystem::path& folder,
                                                      const std::string& name) {
    // An exact entry wins over a case-insensitive one. A folder that cannot be opened yields no
    // match rather than an exception.
    if (std::filesystem::exists(folder / name)) return folder / name;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (equalWithoutCase(entry.path().filename().string(), name)) return entry.path();
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> findPageFile(const std::string& named) {
    std::string slashed = named;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::filesystem::path path(slashed);
    if (std::filesystem::is_regular_file(path)) return path;
    // Relative names start from the current directory. For example, "PAGES\A.TXT" walks from "."
    // to an entry like "pages", then to "a.txt".
    std::filesystem::path found = path.is_absolute() ? path.root_path() : ".";
    for (const auto& component : path.relative_path()) {
        const auto next = entryWithoutCase(found, component.string());
        if (!next) return std::nullopt;
        found = *next;
    }
    // The last component may have matched a directory, which is not a page.
    if (!std::filesystem::is_regular_file(found)) return std::nullopt;
    return found;
}

}  // namespace nerq::quorelhost
