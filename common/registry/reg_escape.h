#pragma once
// The escapes of the .reg text, which keep the files pure ASCII and let every byte round-trip.
// Quoted strings (value names and data) use C escapes: \\ \" \r \n \t and \xNN for every byte
// that is not printable ASCII. Key path elements cannot use a backslash escape, because the
// backslash separates them ("\x86" would be ambiguous), so they use %NN instead for the bytes that
// are not printable ASCII, for "]" and "%", and for a "-" that begins a name.
#include <optional>
#include <string>
#include <string_view>

namespace nerq::registry {

std::string quoteString(std::string_view bytes);

// Reads the quoted string whose opening quote is at `pos` and moves `pos` past its closing
// quote; nothing when the closing quote is missing. An unknown escape is kept as written, so a
// hand-written Windows path such as "C:\Kurs" survives.
std::optional<std::string> readQuotedString(std::string_view text, size_t& pos);

std::string escapeKeyName(std::string_view name);
// A "%" not followed by two hex digits stands for itself.
std::string unescapeKeyName(std::string_view escaped);

// 0..15, or -1 for a character that is no hex digit.
int hexDigitValue(char c);

}  // namespace nerq::registry
