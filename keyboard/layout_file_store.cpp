/*
 * Loads and saves the whole layout file for the layout tool. Loading reads the file through
 * readRegularFile, at most one byte past the layout file's size, and hands the bytes to
 * parseLayoutFile, adding the path to any message. Saving writes the bytes from layoutFileBytes
 * through replaceFileContent and turns a failure into a German CP1252 message.
 */
#include "keyboard/layout_file_store.h"

#include <cerrno>

#include "common/stream/regular_file.h"
#include "common/stream/temporary_sibling.h"
#include "common/text/codepage.h"

namespace nerq::keyboard {

std::variant<LayoutTables, std::string> loadLayoutFile(const std::string& path) {
    int error = 0;
    // One byte more than a layout file tells a long file from a right one without reading it all.
    const auto bytes = stream::readRegularFile(path, error, env::kLayoutFileSize + 1);
    if (!bytes) return "Keyboard layout not found\r" + stream::fileErrorText(error) + "\r" + path;
    auto tables = parseLayoutFile(*bytes);
    // A parse message gets the path after a CR, in the same layout as the not-found message.
    if (auto* message = std::get_if<std::string>(&tables)) *message += "\r" + path;
    return tables;
}

std::optional<std::string> saveLayoutFile(const std::string& path, const LayoutTables& tables) {
    // errno is cleared first, so a failure that sets no errno leaves 0 and the message then has no
    // error text.
    errno = 0;
    if (stream::replaceFileContent(path, layoutFileBytes(tables), stream::userFileMode())) return std::nullopt;
    const int error = errno;
    std::string message = "Die Tastaturbelegung konnte nicht gespeichert werden";
    if (error != 0) message += ": " + stream::fileErrorText(error);
    return text::de(message) + text::de(".\rDie bisherige Datei ist unverändert.\r") + path;
}

}  // namespace nerq::keyboard
