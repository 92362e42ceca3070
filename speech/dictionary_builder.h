#pragma once
// Making a version-2 talking dictionary in a folder: the sound data of all entries in one
// sound file, and the entries in index files split by the first collation byte of their keys,
// each file sorted in key order.
#include <string>
#include <vector>

#include "speech/entry_list.h"

namespace nerq::speech {

// The code of the sound file of a first build: WBName + "00.rso". A rebuild takes the next
// free code, so the old index files keep addressing their own sound until they are replaced.
inline constexpr char kBuiltSoundFileCode[2] = {'0', '0'};

// The rule for a dictionary name, as the tools state it.
inline constexpr const char* kWbNameRule =
    "genau sechs Zeichen aus Buchstaben A–Z/a–z, Ziffern, „_“ und „-“";

struct BuiltDictionary {
    std::vector<std::string> indexFiles;  // paths, ascending by index byte
    std::string soundFile;
    std::size_t entryCount = 0;
};

// `wbName` follows kWbNameRule; `entries` is not empty; `outDir` is created when missing. All files are written complete beside
// their final names before the first is renamed into place, so a failure (a full disk, a size
// limit) leaves the old dictionary whole and playing its own sound. Index and sound files that
// only the old dictionary of this name used are removed afterwards. Raises NerqError (German).
BuiltDictionary buildDictionary(const std::string& wbName, const std::string& outDir,
                                const std::vector<ListedEntry>& entries);

}  // namespace nerq::speech
