/*
 * Carries out the nerq-reg commands on the shared registry. parseArguments yields one Arguments,
 * and run dispatches on its command. Set and get resolve their place through env::resolvePlace
 * with the project. Failures travel as exceptions: a UsageError gives exit code 2 and a usage
 * hint, while a ToolError or NerqError gives 1, with the NerqError text converted from CP1252.
 * Setting the course folder's default value makes the path absolute, and a missing folder only
 * draws a warning.
 */
#include "tools/nerq-reg/reg_tool.h"

#include <charconv>
#include <filesystem>

#include "common/env/course_file.h"
#include "common/env/registry_place.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "common/registry/key_path.h"
#include "common/registry/reg_parser.h"
#include "common/registry/reg_writer.h"
#include "common/registry/registry.h"
#include "tools/common/command_line.h"
#include "tools/nerq-reg/reg_tool_args.h"

namespace nerq::regtool {
namespace {

using registry::Registry;
using registry::Root;
using registry::Value;

// A failure the tool reports with exit code 1; the text is UTF-8.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal from -2147483648 to 4294967295, or 0x and up to eight hex digits.
Value dwordArgument(const std::string& text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const char* begin = text.data() + (hex ? 2 : 0);
    const char* end = text.data() + text.size();
    long long number = 0;
    // Hex text is parsed as a signed number too, so "0x-5" gives -5, which the hex check below
    // refuses.
    const auto [stop, error] = std::from_chars(begin, end, number, hex ? 16 : 10);
    if (error != std::errc() || stop != end || begin == end || number < -2147483648LL || number > 4294967295LL ||
        (hex && number < 0))
        throw UsageError("Keine Zahl für --dword: " + text);
    // Negative numbers wrap into 32 bits, e.g. -1 is stored as 0xFFFFFFFF.
    return Value::dword(static_cast<std::uint32_t>(number));
}

std::string placeText(const env::RegistryPlace& at) { return std::string(registry::rootName(at.root)) + at.key; }

std::string problemOf(const Registry& registry) {
    // The registry's last error, when there is one, is added on a new line.
    return registry.lastError().empty() ? std::string() : "\n" + registry.lastError();
}

std::string valueText(const Value& value) {
    if (value.type == registry::Type::String) return value.data;
    // DWORDs are printed signed, so 0xFFFFFFFF is shown as -1.
    if (const auto number = value.dwordValue()) return std::to_string(static_cast<std::int32_t>(*number));
    return registry::formatValueData(value);
}

std::string readFile(const std::string& path) {
    int error = 0;
    std::optional<std::string> content = stream::readRegularFile(path, error);
    if (!content) {
        throw ToolError("Die Datei „" + path + "“ kann nicht gelesen werden: " +
                        text::toDisplayUtf8(stream::fileErrorText(error), text::CodePage::Western1252));
    }
    return std::move(*content);
}

std::optional<Root> exportRoot(const std::string& name) {
    // An empty name or "all" passes no root to exportReg.
    if (name.empty() || name == "all") return std::nullopt;
    const auto root = registry::parseRootName(name);
    if (!root) throw UsageError("Unbekannter Hauptschlüssel: " + name);
    return root;
}

// Every program reads the course folder from this place, whatever their working folder.
bool isCourseFolderPlace(const env::RegistryPlace& at, const std::string& valueName) {
    // The course folder place is resolved without a project.
    const env::RegistryPlace course = env::resolvePlace(env::kCourseFolderPlace, "");
    const auto folded = [](const std::string& key) {
        auto path = registry::splitKeyPath(key).value_or(registry::KeyPath());
        // Key names are compared case-folded and component by component; a key that cannot be
        // split compares as an empty path.
        for (auto& name : path) name = registry::foldCase(name);
        return path;
    };
    // Only the default value (empty name) of that key counts as the course folder.
    return valueName.empty() && at.root == course.root && folded(at.key) == folded(course.key);
}

// A relative path made absolute; Windows paths ("C:\Kurs", "\\server\kurs") stay as given.
std::string absoluteCourseFolder(const std::string& path) {
    const bool windowsPath = path.starts_with('\\') || (path.size() >= 2 && path[1] == ':');
    if (path.empty() || path.starts_with('/') || windowsPath) return path;
    // A relative path is resolved against the working folder and normalized, e.g. "kurs/../k" in
    // /home/u becomes "/home/u/k".
    return std::filesystem::absolute(path).lexically_normal().string();
}

void set(const Arguments& args, std::ostream& err) {
    const env::RegistryPlace at = env::resolvePlace(args.place, args.project);
    std::string text = args.text;
    if (!args.dword && isCourseFolderPlace(at, args.valueName)) {
        text = absoluteCourseFolder(text);
        std::error_code error;
        // A missing folder only warns; the value is still written.
        if (!std::filesystem::is_directory(env::windowsPathToLocal(text), error))
            err << "nerq-reg: Warnung: Der Kursordner „" << text << "“ existiert nicht.\n";
    }
    const Value value = args.dword ? dwordArgument(text) : Value::string(text);
    if (!Registry::shared().writeValue(at.root, at.key, args.valueName, value))
        throw ToolError("Der Wert kann nicht geschrieben werden: " + placeText(at) + problemOf(Registry::shared()));
}

// Applies the file; the lines it could not read are reported and make the exit code 1.
void import(const std::string& file, std::ostream& err) {
    // importReg returns the lines it skipped; all of them are reported before the count makes the
    // run fail.
    const auto skipped = Registry::shared().importReg(readFile(file));
    for (const auto& line : skipped)
        err << "nerq-reg: " << registry::describeSkippedLine(file, line) << ": Zeile nicht lesbar, übersprungen\n";
    if (!skipped.empty())
        throw ToolError(std::to_string(skipped.size()) + " Zeile(n) von " + file + " nicht übernommen.");
}

void get(const Arguments& args, std::ostream& out) {
    const env::RegistryPlace at = env::resolvePlace(args.place, args.project);
    const auto value = Registry::shared().readValue(at.root, at.key, args.valueName);
    if (!value) {
        throw ToolError(args.valueName.empty() ? "Kein Standardwert unter " + placeText(at)
                                               : "Kein Wert „" + args.valueName + "“ unter " + placeText(at));
    }
    out << valueText(*value) << '\n';
}

void run(const Arguments& args, std::ostream& out, std::ostream& err) {
    switch (args.command) {
        case Command::Help: out << kHelpText; break;
        case Command::Set: set(args, err); break;
        case Command::Get: get(args, out); break;
        case Command::Import: import(args.text, err); break;
        // The export text goes to out; a failed write shows up when runRegTool flushes.
        case Command::Export: out << Registry::shared().exportReg(exportRoot(args.text)); break;
    }
}

}  // namespace

int runRegTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        run(parseArguments(args), out, err);
        // A stream that fails on flush makes the exit code 1.
        return out.flush() ? 0 : 1;
    } catch (const UsageError& e) {
        err << "nerq-reg: " << e.what() << '\n' << tools::usageHint("nerq-reg") << '\n';
        return 2;
    } catch (const ToolError& e) {
        err << "nerq-reg: " << e.what() << '\n';
    } catch (const NerqError& e) {
        // NerqError texts are CP1252 and are converted for the terminal.
        err << "nerq-reg: " << text::toDisplayUtf8(e.what(), text::CodePage::Western1252) << '\n';
    }
    return 1;
}

}  // namespace nerq::regtool
