#pragma once
// The library's one list of inhabitant-name patterns, read from "GR\JWL\RuEwPat.txt" below the
// course directory the viewer registered. It is read on first use and read again when a file
// watch sees the file change (or appear, when it was missing).
#include <functional>
#include <memory>
#include <string>

#include "lang/dictionary/ew_pattern_list.h"

namespace nerq::platform {
class FileWatch;
}

namespace nerq::dictionary {

inline constexpr const char* kEwPatternFile = "GR\\JWL\\RuEwPat.txt";
inline constexpr const char* kNoCourseMessage = "Sorvana nicht registriert";

// The pattern list of one course. The first ensure() asks for the course directory and reads
// the file; a missing course directory (empty text) is reported through the message box as
// "Sorvana nicht registriert", a missing file as its path and " nicht gef.", and the list stays
// empty. Later calls read the file again only when the watch saw it change.
class EwPatternSource {
public:
    EwPatternSource();
    ~EwPatternSource();
    EwPatternSource(const EwPatternSource&) = delete;
    EwPatternSource& operator=(const EwPatternSource&) = delete;

    const TEWPatternList& ensure(const std::function<std::string()>& courseDir);
    // Forgets the list and its file: the next ensure() starts anew.
    void reset();

private:
    void load();

    TEWPatternList list_;
    bool started_ = false;
    std::string path_;  // empty without a course directory
    std::unique_ptr<platform::FileWatch> watch_;
};

// The library-wide list; the course directory is the registry value
// "R\Quorel.exe\Projects\Vosk_tal\Dir".
const TEWPatternList& ensurePatterns();
// Lets the library-wide list go (the next ensurePatterns reads anew and may report again).
void resetPatterns();

}  // namespace nerq::dictionary
