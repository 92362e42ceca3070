#include "lang/names/name_text.h"

#include <algorithm>

#include "common/text/form_abbreviation.h"
#include "lang/names/name_generator.h"

namespace nerq::names {
namespace {

constexpr std::size_t kMaxBaseForm = 138;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRichLineEnd = "\\line \r\n";
constexpr std::string_view kRichLastLineEnd = "\\\r\n";

std::string baseFormValue(NameData& data, std::string_view name, char key) {
    std::string value = data.names.value(name, std::string(1, key));
    value.resize(std::min(value.size(), kMaxBaseForm));
    return value;
}

void appendHeader(std::string& out, const std::string& baseForm, std::size_t count, const NameOptions& options) {
    out += baseForm;
    if (options.count) out += ": " + std::to_string(count) + " Varianten";
    if (options.rich) out += "\\line";
    out += kLineEnd;
}

void appendVariants(std::string& out, const std::vector<std::string>& lines, bool rich) {
    for (const std::string& line : lines) {
        out += line;
        out += rich ? kRichLineEnd : kLineEnd;
    }
    // The last line of a block closes the paragraph instead of breaking the line.
    if (rich && !lines.empty()) out.replace(out.size() - kRichLineEnd.size(), kRichLineEnd.size(), kRichLastLineEnd);
}

}  // namespace

std::string nameText(std::string_view name, std::string_view optionLetters, NameData& data) {
    TNameGenerator generator(optionLetters, data);
    const NameOptions& options = generator.options();
    std::string out = options.rich ? "\\cchs204 " : "";
    out += name;
    if (options.rich) out += ":\\";
    out += kLineEnd;
    bool anyVariant = false;
    // Keys run from "A" to "Z": past "Z" a key would name no base form but reach the lower-case
    // letters, which the store compares as "A", "B", … again.
    for (char key = 'A'; key <= 'Z'; ++key) {
        const std::string value = baseFormValue(data, name, key);
        if (value.empty()) break;
        const std::string baseForm = text::expandForm(name, value, {.lowerCase = true}).value_or(std::string());
        const std::vector<std::string>& lines = generator.variants(baseForm);
        if (options.rich) out += "\\cf1 ";
        if (options.headers) appendHeader(out, baseForm, generator.variantCount(), options);
        appendVariants(out, lines, options.rich);
        anyVariant = anyVariant || generator.variantCount() > 0;
    }
    if (!anyVariant) out += " nicht in Datei.";
    return out;
}

}  // namespace nerq::names
