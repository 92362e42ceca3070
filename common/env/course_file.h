#pragma once
// Finding course files on Linux. Course data and settings name files the Windows way: with
// backslashes and in whatever case the media spell them.
#include <string>

namespace nerq::env {

// Every "\" becomes "/".
std::string windowsPathToLocal(std::string path);

// Adds "/" to a non-empty folder that does not end in one.
std::string withTrailingSlash(std::string dir);

// The file `relative` ("GR\JWL\RuPtPat.txt" or "gr/jwl/ruptpat.txt") below the folder `dir`.
// Each element of the path is taken as it is when it exists, else the entry of its folder whose
// name matches ignoring the case of ASCII letters (other bytes must match exactly). When nothing
// matches, the path as given (joined with "/"), so that a "not found" message names the file
// the user expects.
std::string findCourseFile(const std::string& dir, const std::string& relative);

}  // namespace nerq::env
