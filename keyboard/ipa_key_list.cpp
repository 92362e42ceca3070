/*
 * Reads, edits and writes the IPA key list, held as UTF-32 lines whose first character is the
 * German key character and whose rest are its IPA signs. load caps the file size, splits on LF,
 * strips a trailing CR, drops empty lines and decodes each line from UTF-8. save encodes the lines
 * back with CRLF endings and replaces the file as a whole. ipaFor and drop both work on the first
 * line starting with the given character. The file location comes from two settings entries before
 * falling back to the program folder.
 */
#include "keyboard/ipa_key_list.h"

#include <algorithm>

#include "common/env/program_path.h"
#include "common/env/settings.h"
#include "common/stream/regular_file.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"

namespace nerq::keyboard {
namespace {

// A list holds a few dozen short lines; anything far larger is no list of ours.
constexpr std::size_t kMaxListBytes = 64 * 1024;
// Upper bound handed to the settings reader for a stored path.
constexpr std::size_t kMaxPathLength = 4096;

std::u32string decoded(const std::string& utf8) {
    std::u32string out;
    // The loop relies on decodeUtf8 moving `at` past each character it returns.
    for (std::size_t at = 0; at < utf8.size();) out += text::decodeUtf8(utf8, at);
    return out;
}

}  // namespace

std::optional<std::string> IpaKeyList::load(const std::string& path) {
    // Cleared first, so after any failed load the list is empty.
    lines_.clear();
    int error = 0;
    // One byte over the limit is requested, so an oversized file is recognised from that extra
    // byte. A 70000-byte file yields 65537 bytes and the size message.
    const auto bytes = stream::readRegularFile(path, error, kMaxListBytes + 1);
    if (!bytes) return text::de("Die IPA-Tastenliste kann nicht gelesen werden: ") + stream::fileErrorText(error) + "\r" + path;
    if (bytes->size() > kMaxListBytes)
        return text::de("Die IPA-Tastenliste ist länger als 64 KB und keine Liste dieses Programms.\r") + path;
    std::size_t start = 0;
    // The `<=` takes a last line with no final newline. After a final "\n", start equals the size
    // and yields one empty line, which is dropped.
    while (start <= bytes->size()) {
        std::size_t end = bytes->find('\n', start);
        if (end == std::string::npos) end = bytes->size();
        std::string line = bytes->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Dropping empty lines guarantees every stored line has a first character for the front()
        // calls in ipaFor and drop.
        if (!line.empty()) lines_.push_back(decoded(line));
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> IpaKeyList::save(const std::string& path) const {
    std::string content;
    for (const std::u32string& line : lines_) {
        for (const char32_t c : line) text::appendUtf8(content, c);
        // CRLF is written, and load strips the CR again, so a save followed by a load gives the
        // same lines.
        content += "\r\n";
    }
    if (stream::replaceFileContent(path, content, stream::userFileMode())) return std::nullopt;
    return text::de("Die IPA-Tastenliste konnte nicht gespeichert werden; die bisherige Datei ist unverändert.\r") + path;
}

std::u32string IpaKeyList::ipaFor(char32_t german) const {
    // Only the first matching line counts. A later line for the same key character is never read
    // or edited.
    const auto line = std::find_if(lines_.begin(), lines_.end(), [german](const auto& l) { return l.front() == german; });
    return line == lines_.end() ? std::u32string() : line->substr(1);
}

void IpaKeyList::drop(char32_t german, char32_t ipa, bool append) {
    const auto line = std::find_if(lines_.begin(), lines_.end(), [german](const auto& l) { return l.front() == german; });
    // A new line gets the key character and the sign whatever `append` says.
    if (line == lines_.end()) lines_.push_back({german, ipa});
    else if (append) *line += ipa;
    else *line = {german, ipa};
}

std::string ipaKeyListFile() {
    // The first of the two settings entries with a non-empty value wins.
    for (const char* place : {"E\\_IPAKlavimo", "R\\_IPAKlavimo"}) {
        const std::string path = env::readStringSplit(place, kMaxPathLength);
        if (!path.empty()) return path;
    }
    // The program folder is joined without adding a separator.
    return env::programDir() + "IPAkey.txt";
}

void rememberIpaKeyListFile(const std::string& path) { env::writeString("R\\_IpaKlavimo", "", path); }

}  // namespace nerq::keyboard
