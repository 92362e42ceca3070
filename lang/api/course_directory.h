#pragma once
// Where the library finds its data: the folder "GR/JWL/" below the course directory that the
// viewer registered, found case-insensitively (course files come from Windows media).
#include <string>

namespace nerq::api {

// Rule files of the transcription; empty when no course is registered.
std::string transcriptionDataDir();
// Names files; the relative folder "GR/JWL/" when no course is registered.
std::string nameDataDir();

}  // namespace nerq::api
