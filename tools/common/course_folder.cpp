/*
 * Reads the registered course folder, turns it into a local path and accepts it only when it is
 * absolute and names an existing directory; each rejection carries a message that ends with the
 * nerq-reg line setting the registry place.
 */
#include "tools/common/course_folder.h"

#include <filesystem>

#include "common/env/course_file.h"
#include "common/env/registry_place.h"
#include "common/env/settings.h"

namespace nerq::tools {
namespace {

const std::string kPlace(env::kCourseFolderPlace);

std::string withRemedy(const std::string& what) {
    return what + "\nDen Kursordner eintragen (absoluter Pfad):\n  nerq-reg set '" + kPlace +
           "' /pfad/zum/kurs";
}

}  // namespace

CourseFolder registeredCourseFolder() {
    // Paths are stored as the file system gives them (UTF-8); only backslashes are turned.
    const std::string stored = env::readString(kPlace, "");
    if (stored.empty())
        return {"", withRemedy(std::string("Kein Kursordner eingetragen (Registrierungsort ") + kPlace + ").")};
    const std::string local = env::windowsPathToLocal(stored);
    if (local.front() != '/')
        return {"", withRemedy("Der eingetragene Kursordner „" + stored + "“ ist kein absoluter Pfad.")};
    std::error_code error;
    // The error_code overload does not throw, so a permission or I/O failure counts as a folder
    // that does not exist.
    if (!std::filesystem::is_directory(local, error))
        return {"", withRemedy("Den eingetragenen Kursordner „" + stored + "“ gibt es nicht.")};
    return {env::withTrailingSlash(local), ""};
}

}  // namespace nerq::tools
