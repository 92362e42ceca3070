// How TIni writes itself back.
#include <filesystem>

#include "common/env/create_folders.h"
#include "common/sections/atomic_file.h"
#include "common/sections/ini.h"

namespace nerq::sections {
namespace {

// A trailing blank would be lost to an editor, quotes of its own to the reader.
bool needsQuotes(std::string_view value) {
    // Traced: "v " ends in a blank, so it is quoted; "'x'" begins and ends with a quote, so it is
    // quoted. The size check keeps a single "'" from counting as both its first and last quote.
    return value.ends_with(' ') || (value.size() >= 2 && value.front() == '\'' && value.back() == '\'');
}

}  // namespace

// Walks sections_ in its own order. The tests see the output sorted by name, and a section without
// lines gives no text, so an empty header is dropped.
std::string TIni::writtenText() const {
    std::string text;
    for (const auto& [name, section] : sections_) {
        if (section.lines.empty()) continue;
        text += '[' + section.name + "]\r\n";
        for (const Line& line : section.lines) {
            // A line without a key (a comment or a free line) goes out exactly as stored.
            if (!line.key)
                text += line.value;
            else if (options_.quoteValues && needsQuotes(line.value))
                text += *line.key + "='" + line.value + '\'';
            else
                text += *line.key + '=' + line.value;
            text += "\r\n";
        }
        // An empty line closes each section; reading drops empty lines, so a rewrite does not add
        // more of them.
        text += "\r\n";
    }
    return text;
}

// Creates the parent folders first, unless the path is a bare file name with an empty parent. Only
// after the atomic write does it clear modified_ and store the new file time, which the
// auto-reload check later compares against.
void TIni::write() {
    const std::string folder = std::filesystem::path(fileName_).parent_path().string();
    if (!folder.empty()) env::createFolders(folder);
    const std::string text = writtenText();
    writeFileAtomically(fileName_, [&](stream::TFStream& out) { out.writeString(text); });
    modified_ = false;
    fileTime_ = stream::fileTime(fileName_);
}

}  // namespace nerq::sections
