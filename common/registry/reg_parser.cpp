/*
 * Parses .reg text into sections and entries, collecting lines it cannot read instead of failing.
 * parseRegText strips a UTF-8 byte order mark or converts UTF-16LE after its mark. It then walks
 * the lines with Lines and hands each trimmed line to the header, key or value parser. Hex values
 * may pull continuation lines through the same Lines object. Value lines attach to the latest
 * section, so one before any key, or after a damaged key line, is reported as skipped.
 */
#include "common/registry/reg_parser.h"

#include "common/text/codepage.h"
#include "common/registry/key_path.h"
#include "common/registry/reg_escape.h"

namespace nerq::registry {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    // A line of blanks only becomes empty.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool startsWithNoCase(std::string_view s, std::string_view lowerPrefix) {
    // substr clamps to the string, so a shorter input such as "dw" is compared whole and does not
    // match "dword:".
    return foldCase(s.substr(0, lowerPrefix.size())) == lowerPrefix;
}

// 1 to `maxDigits` hex digits, blanks around them allowed.
std::optional<std::uint32_t> parseHexNumber(std::string_view digits, size_t maxDigits) {
    digits = trimmed(digits);
    // maxDigits bounds the value: eight digits fit a uint32_t, and " 1f " gives 31.
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    std::uint32_t number = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return std::nullopt;
        number = number << 4 | std::uint32_t(digit);
    }
    return number;
}

class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    std::optional<std::string_view> next() {
        // Using `>` rather than `>=` makes a text ending in "\n" yield a final empty line, and
        // makes empty text yield one empty line.
        if (pos_ > text_.size()) return std::nullopt;
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++number_;
        // Strips the carriage return of CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }
    // Works on a copy, so pos_ and number_ stay where they are.
    std::optional<std::string_view> peek() const { return Lines(*this).next(); }
    // The number of the line next() gave last, counted from 1.
    size_t number() const { return number_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    size_t number_ = 0;
};

std::string utf16LeToUtf8(std::string_view bytes) {
    std::u16string units;
    // Low byte first; an odd trailing byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += char16_t(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600.
        const bool pair = cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] < 0xE000;
        if (pair) cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        // A surrogate left unpaired becomes U+FFFD.
        text::appendUtf8(out, cp >= 0xD800 && cp < 0xE000 ? char32_t(0xFFFD) : cp);
    }
    return out;
}

// Needs a non-empty line; the caller skips empty lines first.
bool isComment(std::string_view line) { return line.front() == ';' || line.front() == '#'; }

bool isHeader(std::string_view line) {
    return line == "REGEDIT4" || line == "Windows Registry Editor Version 5.00";
}

std::optional<RegSection> parseKeyLine(std::string_view line) {
    // The last "]" closes the key, since names escape "]"; text after it is ignored.
    const size_t close = line.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Starts at 1 to skip the opening "[".
    std::string_view inside = line.substr(1, close - 1);
    RegSection section;
    // A leading "-" marks removal; a name that itself starts with "-" is written as %2d, so the
    // two cannot be confused.
    if (!inside.empty() && inside.front() == '-') {
        section.remove = true;
        inside.remove_prefix(1);
    }
    // Splits before unescaping, so a %5c inside a name stays inside that name instead of
    // separating. No limits are checked here; applySection checks them.
    for (size_t start = 0; start <= inside.size();) {
        size_t end = inside.find('\\', start);
        if (end == std::string_view::npos) end = inside.size();
        if (end > start) section.path.push_back(unescapeKeyName(inside.substr(start, end - start)));
        start = end + 1;
    }
    return section;
}

std::optional<std::string> parseByteList(std::string_view list) {
    std::string bytes;
    list = trimmed(list);
    // One trailing comma is tolerated, and an empty list gives no bytes. An inner empty element,
    // as in "01,,02", fails the whole list.
    if (!list.empty() && list.back() == ',') list.remove_suffix(1);
    for (size_t start = 0; !list.empty() && start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        const auto byte = parseHexNumber(list.substr(start, end - start), 2);
        if (!byte) return std::nullopt;
        bytes += char(*byte);
        start = end + 1;
    }
    return bytes;
}

// "hex:" is binary, "hex(N):" type N (hex); the list may go on over lines that end in "\".
std::optional<Value> parseHex(std::string_view data, Lines& lines) {
    Type type = Type::Binary;
    // Drops "hex", whose case the caller has already matched loosely.
    data.remove_prefix(3);
    if (!data.empty() && data.front() == '(') {
        const size_t close = data.find(')');
        const auto number =
            close == std::string_view::npos ? std::nullopt : parseHexNumber(data.substr(1, close - 1), 8);
        if (!number) return std::nullopt;
        // Any 32-bit number becomes the type as it stands.
        type = Type(*number);
        data.remove_prefix(close + 1);
    }
    if (data.empty() || data.front() != ':') return std::nullopt;
    std::string list(trimmed(data.substr(1)));
    // A line that cannot continue a hex list is left for the next value.
    while (!list.empty() && list.back() == '\\') {
        list.pop_back();
        const auto more = lines.peek();
        // Continues only with a line made of hex digits, commas, blanks and backslashes; any other
        // line ends the list and is parsed on its own.
        if (!more || more->find_first_not_of("0123456789abcdefABCDEF, \t\\") != std::string_view::npos) break;
        // next() consumes the line and advances the line number, so the numbers of later skipped
        // lines stay right.
        list += trimmed(*lines.next());
    }
    auto bytes = parseByteList(list);
    if (!bytes) return std::nullopt;
    return Value{type, std::move(*bytes)};
}

std::optional<RegEntry> parseValueLine(std::string_view line, Lines& lines) {
    RegEntry entry;
    // For "@", reading starts after it and the name stays empty, which is the default value.
    size_t pos = 1;
    if (line.front() == '"') {
        pos = 0;
        auto name = readQuotedString(line, pos);
        if (!name) return std::nullopt;
        entry.name = std::move(*name);
    }
    std::string_view rest = trimmed(line.substr(pos));
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    rest = trimmed(rest.substr(1));
    // "=-" yields an entry without a value, which deletes the value.
    if (rest == "-") return entry;
    if (!rest.empty() && rest.front() == '"') {
        size_t end = 0;
        auto text = readQuotedString(rest, end);
        // Any text after the closing quote rejects the line.
        if (!text || end != rest.size()) return std::nullopt;
        entry.value = Value::string(std::move(*text));
    } else if (startsWithNoCase(rest, "dword:")) {
        // A bad number leaves the value empty, and the check below rejects the line.
        if (const auto number = parseHexNumber(rest.substr(6), 8)) entry.value = Value::dword(*number);
    } else if (startsWithNoCase(rest, "hex")) {
        // May consume continuation lines from `lines`.
        entry.value = parseHex(rest, lines);
    }
    if (!entry.value) return std::nullopt;
    return entry;
}

}  // namespace

RegDocument parseRegText(std::string_view text) {
    std::string decoded;
    // A UTF-16LE byte order mark; the converted text replaces the input for the rest of the parse.
    if (text.starts_with("\xFF\xFE")) {
        decoded = utf16LeToUtf8(text.substr(2));
        text = decoded;
    } else if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    RegDocument document;
    Lines lines(text);
    bool firstLine = true;
    bool inSection = false;  // false before the first key and after a damaged key line
    while (const auto raw = lines.next()) {
        const std::string_view line = trimmed(*raw);
        if (line.empty() || isComment(line)) continue;
        // Taken before any continuation lines are consumed, so it names the value's first line.
        const size_t number = lines.number();
        bool understood = false;
        // Only the first meaningful line can be the header; a header found later is reported as
        // skipped.
        if (firstLine && isHeader(line)) {
            document.hasHeader = understood = true;
        } else if (line.front() == '[') {
            auto section = parseKeyLine(line);
            // A key line without "]" clears inSection, so the values that follow are skipped
            // rather than added to the previous key.
            inSection = understood = section.has_value();
            if (section) document.sections.push_back(std::move(*section));
        } else if (line.front() == '"' || line.front() == '@') {
            auto entry = parseValueLine(line, lines);
            // A value outside a section is still parsed, so its continuation lines are consumed
            // with it.
            understood = entry && inSection;
            if (understood) document.sections.back().entries.push_back(std::move(*entry));
        }
        firstLine = false;
        // The raw line is stored, blanks included, for the error message.
        if (!understood) document.skipped.push_back({number, std::string(*raw)});
    }
    return document;
}

std::string describeSkippedLine(const std::string& file, const SkippedLine& line) {
    constexpr size_t kShown = 60;
    // Quoting shows control bytes as escapes; a 70-byte line shows its first 60 bytes followed by
    // " ...".
    std::string shown = quoteString(std::string_view(line.text).substr(0, kShown));
    if (line.text.size() > kShown) shown += " ...";
    return file + ", Zeile " + std::to_string(line.number) + ": " + shown;
}

}  // namespace nerq::registry
