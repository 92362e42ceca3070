/*
 * Parses quorel-host's command line into Options. The first non-option word is the command, and
 * later words are positionals. Flags set a bool member through a member-pointer table; value
 * options run a validating setter from a second table. Every error is thrown as UsageError, which
 * main turns into code 4. Each command then checks its own positional count with
 * requirePositionals.
 */
#include "tools/quorel-host/options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace nerq::quorelhost {
namespace {

std::chrono::milliseconds seconds(const std::string& option, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value > 0) || value > 86400)
        throw UsageError(option + " erwartet Sekunden (bis 86400), nicht \"" + text + "\"");
    // Rounds up to whole milliseconds, so a positive value never becomes zero: "0.0001" gives 1 ms
    // and "2.5" gives 2500 ms. The !(value > 0) form also rejects NaN.
    return std::chrono::milliseconds(static_cast<long>(std::ceil(value * 1000)));
}

dde::HostId hostId(const std::string& text) {
    const auto id = dde::parseHostId(text);
    if (!id) throw UsageError("--window erwartet eine positive Fensterkennung, nicht \"" + text + "\"");
    return *id;
}

using Setter = std::function<void(Options&, const std::string&)>;

// Both tables are built once on first use. Giving a value option twice keeps the last value.
const std::map<std::string, Setter>& valueOptions() {
    static const std::map<std::string, Setter> table{
        {"--timeout", [](Options& o, const std::string& v) { o.timeout = seconds("--timeout", v); }},
        {"--window", [](Options& o, const std::string& v) { o.window = hostId(v); }},
        {"--program", [](Options& o, const std::string& v) { o.program = v; }},
        {"--message", [](Options& o, const std::string& v) { o.message = v; }},
        {"--wparam", [](Options& o, const std::string& v) { o.wParam = parseInteger("--wparam", v); }},
        {"--lparam", [](Options& o, const std::string& v) { o.lParam = parseInteger("--lparam", v); }},
        {"--count", [](Options& o, const std::string& v) { o.count = parseInteger("--count", v); }},
        {"--result", [](Options& o, const std::string& v) { o.result = parseInteger("--result", v); }},
        {"--id-file", [](Options& o, const std::string& v) { o.idFile = v; }},
        {"--service", [](Options& o, const std::string& v) { o.service = v; }},
        {"--topic", [](Options& o, const std::string& v) { o.topic = v; }},
        {"--codepage", [](Options& o, const std::string& v) {
             // Only these two spellings are accepted; anything else is a usage error.
             if (v != "1251" && v != "1252") throw UsageError("--codepage kennt 1251 und 1252");
             o.codePage = v == "1251" ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252;
         }},
    };
    return table;
}

const std::map<std::string, bool Options::*>& flagOptions() {
    // A pointer to member lets a single assignment in parseOptions set whichever flag was named.
    static const std::map<std::string, bool Options::*> table{
        {"--raw", &Options::raw},
        {"--keep", &Options::keep},
        {"--exit-on-close", &Options::exitOnClose},
        {"--print-pages", &Options::printPages},
    };
    return table;
}

}  // namespace

std::int64_t parseInteger(const std::string& what, const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts neither leading spaces nor '+', and it stops at "0x". Such input leaves
    // ptr short of end and is refused. A value out of range sets ec and is refused too. "-5" is
    // accepted.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        throw UsageError(what + " erwartet eine ganze Zahl, nicht \"" + text + "\"");
    return value;
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool onlyPositionals = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Arguments with a single dash, such as "-1" or "-h", are words here. So negative numbers
        // need no "--".
        if (onlyPositionals || arg.size() < 2 || arg.rfind("--", 0) != 0) {
            (options.command.empty() ? options.command : options.positionals.emplace_back()) = arg;
        } else if (arg == "--") {
            onlyPositionals = true;
        } else if (arg == "--help") {
            // Returning at once means errors in later arguments are not seen, so help is shown
            // anyway.
            options.command = "help";
            return options;
        } else if (auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
            options.*(flag->second) = true;
        } else if (auto value = valueOptions().find(arg); value != valueOptions().end()) {
            // A value option that is the last argument has no value, so it is refused.
            if (i + 1 == arguments.size()) throw UsageError(arg + " erwartet einen Wert");
            value->second(options, arguments[++i]);
        } else {
            throw UsageError("Unbekannte Option " + arg);
        }
    }
    if (options.command.empty()) throw UsageError("Kein Befehl angegeben");
    return options;
}

void requirePositionals(const Options& options, size_t count) {
    // The count must match exactly, not just reach a minimum. For example, poke with three
    // positionals fails.
    if (options.positionals.size() != count)
        throw UsageError(options.command + " erwartet " + std::to_string(count) +
                         " Argumente, nicht " + std::to_string(options.positionals.size()));
}

}  // namespace nerq::quorelhost
