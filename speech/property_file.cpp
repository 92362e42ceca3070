/*
 * Converts free texts between the CP1251 of the speech engine and the UTF-8 stored in the property
 * file, and reads and writes single keys of that section file. Each call opens a fresh TIni on
 * path_. Reads return their default when the path is empty or TIni raises NerqError, while writes
 * let any error reach the caller. readText and writeText wrap the string calls with the two
 * conversions.
 */
#include "speech/property_file.h"

#include "common/sections/ini.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::speech {

std::string ansiFromPropertyText(std::string_view utf8) {
    // CP1251 as a whole rather than Latin-1 for the codes below 256: an "ä" must not turn into "д".
    return text::fromUtf8(utf8, text::CodePage::Cyrillic1251, '?');
}

std::string propertyTextFromAnsi(std::string_view ansi) {
    return text::toUtf8(ansi, text::CodePage::Cyrillic1251);
}

std::string PropertyFile::readString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
    // An empty path means no file to read, and the default comes back without touching the disk.
    if (path_.empty()) return std::string(defaultValue);
    try {
        sections::TIni ini(path_);
        return ini.readString(section, key, defaultValue);
    } catch (const NerqError&) {
        return std::string(defaultValue);  // an unreadable file reads like a missing one
    }
}

int PropertyFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    if (path_.empty()) return defaultValue;
    try {
        sections::TIni ini(path_);
        return ini.readInteger(section, key, defaultValue);
    } catch (const NerqError&) {
        return defaultValue;
    }
}

// The default is first turned into UTF-8, so the conversion back returns it byte for byte when the
// key is missing.
std::string PropertyFile::readText(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
    return ansiFromPropertyText(readString(section, key, propertyTextFromAnsi(defaultValue)));
}

void PropertyFile::writeString(std::string_view section, std::string_view key, std::string_view value) const {
    sections::TIni ini(path_);
    ini.writeString(section, key, value);
    ini.write();
}

void PropertyFile::writeInteger(std::string_view section, std::string_view key, int value) const {
    // Stored as decimal text, which readInteger reads back.
    writeString(section, key, std::to_string(value));
}

void PropertyFile::writeText(std::string_view section, std::string_view key, std::string_view ansi) const {
    writeString(section, key, propertyTextFromAnsi(ansi));
}

}  // namespace nerq::speech
