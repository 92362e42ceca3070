/*
 * Builds the About-box version strings from the static table kVersionRecords. A file is matched to
 * a record by comparing lower-cased base names, then ten name=value lines are appended from the
 * record and from constants shared by the whole project. Each value passes through text::de, and
 * names and values are trimmed of blanks and control characters.
 */
#include "common/env/version_info.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/env/version_data.h"
#include "common/text/case_map.h"
#include "common/text/codepage.h"

namespace nerq::env {
namespace {

// Lower-cased file name without folder and without anything from its first dot on.
std::string baseName(std::string_view file) {
    const std::size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    // With no dot, find gives npos and substr keeps the whole name; a path ending in a slash
    // leaves an empty name.
    return text::westLower(file.substr(0, file.find('.')));
}

const VersionRecord* recordOf(const std::string& file) {
    const std::string key = baseName(file);
    const auto found = std::find_if(std::begin(kVersionRecords), std::end(kVersionRecords),
                                    [&key](const VersionRecord& r) { return baseName(r.originalFilename) == key; });
    // The first record whose base name matches wins.
    return found == std::end(kVersionRecords) ? nullptr : found;
}

std::string trimmed(std::string_view s) {
    // Every byte up to 0x20 counts as blank, so control characters are trimmed too; the unsigned
    // cast keeps bytes above 0x7F from counting as blank.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

void fileVersionStrings(const std::string& file, std::vector<std::string>& list) {
    const VersionRecord* record = recordOf(file);
    if (record == nullptr) return;
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"CompanyName", kCompanyName},
        {"FileDescription", record->description},
        {"FileVersion", kProjectVersion},
        {"InternalName", record->name},
        {"LegalCopyright", kLegalCopyright},
        {"LegalTrademarks", kLegalTrademarks},
        {"OriginalFilename", record->originalFilename},
        {"ProductName", record->name},
        {"ProductVersion", kProjectVersion},
        {"Comments", kComments},
    };
    for (const auto& [name, value] : entries) {
        // An empty value still gives "name=", as LegalTrademarks does in the tests.
        list.push_back(trimmed(name) + "=" + trimmed(text::de(value)));
    }
}

}  // namespace nerq::env
