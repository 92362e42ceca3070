/*
 * Turns the compact place notation into a root and a full key. A letter followed by a backslash
 * picks a base key from a fixed table; any other place goes under the program key kept in a
 * function-local static. programKeyForFile builds that key from a file name.
 */
#include "common/env/registry_place.h"

#include "common/text/case_map.h"

namespace nerq::env {
namespace {

using registry::Root;

std::string& storedProgramKey() {
    static std::string key;
    return key;
}

RegistryPlace base(char letter, std::string_view project) {
    const std::string projects = "\\Software\\Nerq\\Quorel.Exe\\Projects\\" + std::string(project);
    // Letters outside the table, such as 'U', 'B' or a digit, fall to the current-user root with
    // no base key, so "U\Environment" gives "\Environment".
    switch (text::westUpper(letter)) {
        case 'A': return {Root::CurrentUser, projects};
        case 'C': return {Root::ClassesRoot, ""};
        case 'E': return {Root::CurrentUser, "\\Software\\Nerq"};
        case 'F': return {Root::CurrentUser, "\\Software\\Microsoft\\Windows\\Currentversion\\Explorer\\Shell Folders"};
        case 'H': return {Root::LocalMachine, "\\Software\\Nerq\\Quorel.Exe"};
        case 'K': return {Root::LocalMachine, "\\Software\\Classes"};
        case 'M': return {Root::LocalMachine, ""};
        case 'P': return {Root::LocalMachine, projects};
        case 'R': return {Root::LocalMachine, "\\Software\\Nerq"};
        case 'V': return {Root::LocalMachine, "\\Software\\Microsoft\\Windows\\Currentversion"};
        case 'Z': return {Root::CurrentUser, "\\Software\\Classes"};
        default: return {Root::CurrentUser, ""};
    }
}

}  // namespace

RegistryPlace resolvePlace(std::string_view place, std::string_view project) {
    if (place.size() < 2 || place[1] != '\\')
        return {Root::CurrentUser, "\\Software\\" + programKey() + std::string(place)};
    RegistryPlace resolved = base(place[0], project);
    // substr(1) keeps the backslash after the letter, so "R\" yields the base key with a trailing
    // backslash.
    resolved.key += place.substr(1);
    return resolved;
}

void setProgramKey(std::string key) { storedProgramKey() = std::move(key); }

const std::string& programKey() { return storedProgramKey(); }

std::string programKeyForFile(std::string_view fileName) {
    std::string name = text::westLower(fileName);
    if (!name.empty()) name[0] = text::westUpper(name[0]);
    return "Nerq\\" + name + "\\";
}

}  // namespace nerq::env
