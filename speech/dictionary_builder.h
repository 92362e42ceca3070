#pragma once
// Making a version-2 talking dictionary in a folder: the sound data of all entries in one
// sound file, and the entries in index files split by the first collation byte of their keys,
// each file sorted in key order.
#include <string>
#include <vector>

#include "speech/entry_list.h"

namespace nerq::speech {

// The code of the one sound file the builder writes: WBName + "00.rso".
inline constexpr char kBuiltSoundFileCode[2] = {'0', '0'};

struct BuiltDictionary {
    std::vector<std::string> indexFiles;  // paths, ascending by index byte
    std::string soundFile;
    std::size_t entryCount = 0;
};

// `wbName` must have six characters and no '/'. Index files of the same name left in the
// folder by an earlier build are removed. Every file is written to a temporary file and
// renamed. Raises NerqError (German).
BuiltDictionary buildDictionary(const std::string& wbName, const std::string& outDir,
                                const std::vector<ListedEntry>& entries);

}  // namespace nerq::speech
