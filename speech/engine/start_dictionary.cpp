/*
 * Picks the learner's message for a dictionary that did not open as version 2. It tests the causes
 * in order: a name too short, unreadable with no index file on disk, unreadable with files
 * present, and otherwise the old version.
 */
#include "speech/engine/start_dictionary.h"

#include "speech/dictionary_files.h"

namespace nerq::speech::engine {

std::string startDictionaryProblem(const TPronDict& dictionary, const std::string& given) {
    const std::string expected = "\n(erwartet: Indexdateien ORDNER/WBNAME??.AIX, zum Beispiel kurs/WB/RUSSWB??.AIX)";
    if (dictionary.aixVersion() == aix_version::kNameTooShort)
        return "\"" + given + "\" ist kein Name eines sprechenden Wörterbuchs." + expected;
    // An unreadable dictionary is reported missing only when no index file matches its name. With
    // files present, they are called empty or unreadable.
    if (dictionary.aixVersion() == aix_version::kUnreadable &&
        findIndexFiles(dictionary.aixPath(), dictionary.wbName()).empty())
        return "Das Wörterbuch " + dictionary.fileName() + " wurde nicht gefunden." + expected;
    if (dictionary.aixVersion() == aix_version::kUnreadable)
        return "Die Indexdateien des Wörterbuchs " + dictionary.fileName() + " sind leer oder nicht lesbar.";
    return dictionary.fileName() + "\nhat nicht Version 2.\n"
                                   "Konvertieren Sie Ihr sprechendes Wörterbuch mittels Trelim.exe !";
}

}  // namespace nerq::speech::engine
