#pragma once
// The course folder the viewer registered, checked before a tool works with it: the library
// quietly works without its data when the course is missing, so the tools ask first and tell the
// user which setting to make.
#include <string>

namespace nerq::tools {

struct CourseFolder {
    std::string path;     // the local folder with a trailing "/"; empty when unusable
    std::string problem;  // UTF-8, several lines: what is wrong and the nerq-reg line that mends it
};

// The default value of "R\Quorel.exe\Projects\Vosk_Tal\Dir", which must name an existing
// folder by an absolute path.
CourseFolder registeredCourseFolder();

}  // namespace nerq::tools
