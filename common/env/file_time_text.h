#pragma once
// The last-write time of a file as the programs show it, in local time.
#include <string>

namespace nerq::env {

// "dd.mm.yy hh:nn:ss,zzz"; "" when the file does not exist.
std::string fileTimeText(const std::string& file);
// "dd.mm.yy hh:nn:ss"; "" when the file does not exist.
std::string fileAgeText(const std::string& file);

}  // namespace nerq::env
