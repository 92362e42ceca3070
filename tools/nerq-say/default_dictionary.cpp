/*
 * Recognises talking dictionaries by their index file names. A name counts when it has twelve
 * characters, hexadecimal digits at positions 6 and 7, and ".AIX" in any case; its first six
 * characters are the dictionary's name. courseDictionary scans the registered course's "WB" folder
 * and needs exactly one such name there. dictionaryFilesProblem checks a name given on the command
 * line against its own folder. Both report trouble as German UTF-8 text instead of throwing.
 */
#include "tools/nerq-say/default_dictionary.h"

#include <filesystem>
#include <set>

#include "common/env/course_file.h"
#include "common/text/case_map.h"
#include "tools/common/course_folder.h"

namespace nerq::say {
namespace {

namespace fs = std::filesystem;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// "RUSSWB3A.AIX" gives "RUSSWB": six characters, two hexadecimal digits, ".AIX" in any case.
std::string dictionaryNameOf(const std::string& file) {
    // The first six characters are not checked and keep their case, so any twelve-character name
    // of this shape counts.
    if (file.size() != 12 || !isHexDigit(file[6]) || !isHexDigit(file[7])) return {};
    if (text::westUpper(file.substr(8)) != ".AIX") return {};
    return file.substr(0, 6);
}

std::set<std::string> dictionaryNamesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder give an empty set instead of an
    // exception, and the caller then reports that no dictionary was found.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (const std::string name = dictionaryNameOf(entry.path().filename().string()); !name.empty())
            names.insert(name);
    }
    return names;
}

constexpr const char* kRemedy = "\noder das Wörterbuch mit --dict ORDNER/WBNAME??.AIX angeben";

}  // namespace

DictionaryChoice courseDictionary() {
    const tools::CourseFolder course = tools::registeredCourseFolder();
    if (!course.problem.empty()) return {"", course.problem + kRemedy};
    const fs::path folder = env::findCourseFile(course.path, "WB");
    const std::set<std::string> names = dictionaryNamesIn(folder);
    if (names.size() == 1) return {(folder / (*names.begin() + "??.AIX")).string(), ""};
    if (names.empty())
        return {"", "Im Ordner „" + folder.string() + "“ des Kurses liegt kein sprechendes Wörterbuch (WBNAME??.AIX)" +
                        kRemedy};
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return {"", "Im Ordner „" + folder.string() + "“ liegen mehrere sprechende Wörterbücher (" + list +
                    "); eines mit --dict ORDNER/WBNAME??.AIX wählen"};
}

std::string dictionaryFilesProblem(const std::string& fileName) {
    const fs::path path(fileName);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error)) return "Den Ordner „" + folder.string() + "“ des Wörterbuchs gibt es nicht";
    std::string file = text::westUpper(path.filename().string());
    if (file.size() == 12) file.replace(6, 2, "00");  // the "??" of the index byte
    const std::string wanted = dictionaryNameOf(file);
    if (wanted.empty())
        return "„" + fileName + "“ nennt kein Wörterbuch: erwartet wird ORDNER/WBNAME??.AIX (WBNAME: 6 Zeichen)";
    for (const std::string& name : dictionaryNamesIn(folder))
        if (text::westUpper(name) == wanted) return {};
    return "Im Ordner „" + folder.string() + "“ liegen keine Indexdateien " + wanted + "??.AIX";
}

}  // namespace nerq::say
