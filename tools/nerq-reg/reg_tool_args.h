#pragma once
// The command line of nerq-reg.
#include <stdexcept>
#include <string>
#include <vector>

namespace nerq::regtool {

enum class Command { Help, Set, Get, Import, Export };

struct Arguments {
    Command command = Command::Help;
    std::string place;      // set, get
    std::string valueName;  // --value; empty: the key's default value
    std::string project;    // --project, for the places A and P
    bool dword = false;     // set --dword
    std::string text;       // set: the value; import: the file; export: the root ("all" when empty)
};

// A German message (UTF-8) for the terminal; the tool then exits with 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `args` without the program name.
Arguments parseArguments(const std::vector<std::string>& args);

extern const char* const kHelpText;

}  // namespace nerq::regtool
