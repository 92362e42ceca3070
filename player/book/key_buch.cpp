/*
 * Loads an exercise file into the book: load empties it, reads the file whole up to a size cap and
 * lets a BookReader fill it. A KeyFault or a failed allocation becomes an error number packed with
 * the reader's current line.
 */
#include "player/book/key_buch.h"

#include <new>

#include "common/stream/regular_file.h"
#include "player/book/book_reader.h"
#include "player/book/key_fault.h"

namespace nerq::player {
namespace {

// Far above any course's exercise file; a larger file is refused before it is read whole.
constexpr std::size_t kLargestKeyFile = 64u << 20;

}  // namespace

void TKeyBuch::clear() {
    const int keptPresetMode = presetMode;
    const int keptTimeFactor = timeFactor;
    *this = TKeyBuch{};
    presetMode = keptPresetMode;
    timeFactor = keptTimeFactor;
}

int TKeyBuch::load(const std::string& path) {
    clear();
    filePath = path;
    int error = 0;
    // Asking for one byte past the cap lets an oversized file show itself by its size.
    std::optional<std::string> content = stream::readRegularFile(path, error, kLargestKeyFile + 1);
    if (!content) return packKeyError(kKeyCannotOpen, 0);
    if (content->size() > kLargestKeyFile) return packKeyError(kKeyOutOfMemory, 0);
    BookReader reader(*this, std::move(*content));
    try {
        reader.read();
        return kKeyOk;
    } catch (const KeyFault& fault) {
        return packKeyError(fault.number, reader.lineNumber());
    } catch (const std::bad_alloc&) {
        return packKeyError(kKeyOutOfMemory, reader.lineNumber());
    }
}

}  // namespace nerq::player
