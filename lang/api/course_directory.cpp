#include "lang/api/course_directory.h"

#include "common/env/course_file.h"
#include "common/env/settings.h"

namespace nerq::api {
namespace {

constexpr const char* kDataFolder = "GR\\JWL\\";

// The two spellings of the place are the ones the two services have always used; the registry
// compares key names case-insensitively, so both reach the same key.
std::string courseDirectory(const char* place) {
    return env::withTrailingSlash(env::windowsPathToLocal(env::readString(place, "", "", "")));
}

std::string dataDirBelow(const std::string& courseDir) {
    return env::withTrailingSlash(env::findCourseFile(courseDir, kDataFolder));
}

}  // namespace

std::string transcriptionDataDir() {
    const std::string course = courseDirectory("R\\Quorel.exe\\Projects\\Vosk_tal\\Dir");
    return course.empty() ? std::string() : dataDirBelow(course);
}

std::string nameDataDir() {
    return dataDirBelow(courseDirectory("R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir"));
}

}  // namespace nerq::api
