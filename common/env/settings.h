#pragma once
// Reading and writing settings at registry places (see registry_place.h). Every failure - a
// missing key or value, a value of another type, a hive that cannot be saved - gives the
// default or writes nothing; none of these operations shows a message or throws.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::env {

// The string value; an empty, missing or non-string value gives `defaultValue`. A key written
// with a trailing backslash finds the same key without it.
std::string readString(std::string_view place, std::string_view valueName, std::string_view defaultValue = {},
                       std::string_view project = {});

// The default value of the key named by the whole place; when that key does not exist, the
// value named by the place's last element in its parent key. Empty when nothing is found or
// when the text is longer than `maxLength` (a cut path would name another file).
std::string readStringSplit(std::string_view place, size_t maxLength, std::string_view project = {});

// A dword value, or a string value holding a decimal number within the int range (as .reg files
// and the nerq-reg tool write numbers); anything else gives `defaultValue`.
int readInteger(std::string_view place, std::string_view valueName, int defaultValue,
                std::string_view project = {});
// An integer value other than 0 is true.
bool readBool(std::string_view place, std::string_view valueName, bool defaultValue, std::string_view project = {});

// Writes create the key when needed; false when nothing could be written.
bool writeString(std::string_view place, std::string_view valueName, std::string_view value,
                 std::string_view project = {});
bool writeInteger(std::string_view place, std::string_view valueName, int value, std::string_view project = {});
// Stored as the dword 1 or 0.
bool writeBool(std::string_view place, std::string_view valueName, bool value, std::string_view project = {});

}  // namespace nerq::env
