#include "tools/nerq-reg/reg_tool.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "common/env/registry_place.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "platform/registry/reg_writer.h"
#include "platform/registry/registry.h"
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
    const auto [stop, error] = std::from_chars(begin, end, number, hex ? 16 : 10);
    if (error != std::errc() || stop != end || begin == end || number < -2147483648LL || number > 4294967295LL ||
        (hex && number < 0))
        throw UsageError("Keine Zahl für --dword: " + text);
    return Value::dword(static_cast<std::uint32_t>(number));
}

std::string placeText(const env::RegistryPlace& at) { return std::string(registry::rootName(at.root)) + at.key; }

std::string valueText(const Value& value) {
    if (value.type == registry::Type::String) return value.data;
    if (const auto number = value.dwordValue()) return std::to_string(static_cast<std::int32_t>(*number));
    return registry::formatValueData(value);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("Die Datei „" + path + "“ kann nicht gelesen werden.");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::optional<Root> exportRoot(const std::string& name) {
    if (name.empty() || name == "all") return std::nullopt;
    const auto root = registry::parseRootName(name);
    if (!root) throw UsageError("Unbekannter Hauptschlüssel: " + name);
    return root;
}

void set(const Arguments& args) {
    const env::RegistryPlace at = env::resolvePlace(args.place, args.project);
    const Value value = args.dword ? dwordArgument(args.text) : Value::string(args.text);
    if (!Registry::shared().writeValue(at.root, at.key, args.valueName, value))
        throw ToolError("Der Wert kann nicht geschrieben werden: " + placeText(at));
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

void run(const Arguments& args, std::ostream& out) {
    switch (args.command) {
        case Command::Help: out << kHelpText; break;
        case Command::Set: set(args); break;
        case Command::Get: get(args, out); break;
        case Command::Import: Registry::shared().importReg(readFile(args.text)); break;
        case Command::Export: out << Registry::shared().exportReg(exportRoot(args.text)); break;
    }
}

}  // namespace

int runRegTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        run(parseArguments(args), out);
        return out.flush() ? 0 : 1;
    } catch (const UsageError& e) {
        err << "nerq-reg: " << e.what() << '\n' << tools::usageHint("nerq-reg") << '\n';
        return 2;
    } catch (const ToolError& e) {
        err << "nerq-reg: " << e.what() << '\n';
    } catch (const NerqError& e) {
        err << "nerq-reg: " << text::toDisplayUtf8(e.what(), text::CodePage::Western1252) << '\n';
    }
    return 1;
}

}  // namespace nerq::regtool
