/*
 * Implements the settings calls on top of the shared registry: each call resolves a place into a
 * root and a key, then reads or writes one value. Reads fold every failure into the caller's
 * default. Integers accept dwords or decimal strings, and booleans are integers compared with
 * zero, written as dword 1 or 0.
 */
#include "common/env/settings.h"

#include <limits>
#include <optional>

#include "common/env/decimal_text.h"
#include "common/env/registry_place.h"
#include "common/registry/registry.h"

namespace nerq::env {
namespace {

using registry::Registry;
using registry::Value;

std::optional<Value> readAt(std::string_view place, std::string_view valueName, std::string_view project) {
    const RegistryPlace at = resolvePlace(place, project);
    return Registry::shared().readValue(at.root, at.key, valueName);
}

bool writeAt(std::string_view place, std::string_view valueName, const Value& value, std::string_view project) {
    const RegistryPlace at = resolvePlace(place, project);
    return Registry::shared().writeValue(at.root, at.key, valueName, value);
}

std::optional<int> integerOf(const Value& value) {
    // A dword is reinterpreted as a signed int, so 0xFFFFFFFF reads as -1. A dword value of the
    // wrong size gets neither this branch nor the string branch and yields nullopt.
    if (const auto number = value.dwordValue()) return static_cast<int>(*number);
    if (value.type != registry::Type::String) return std::nullopt;
    const auto number = parseDecimal(value.data);
    // The parsed number is range-checked before narrowing, so "2147483648" gives nullopt instead
    // of wrapping.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::string readString(std::string_view place, std::string_view valueName, std::string_view defaultValue,
                       std::string_view project) {
    const auto value = readAt(place, valueName, project);
    // An empty string counts as missing and yields the default.
    if (!value || value->type != registry::Type::String || value->data.empty()) return std::string(defaultValue);
    return value->data;
}

std::string readStringSplit(std::string_view place, size_t maxLength, std::string_view project) {
    const RegistryPlace at = resolvePlace(place, project);
    std::string_view key = at.key;
    while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
    while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
    Registry& registry = Registry::shared();
    std::optional<Value> value;
    if (registry.keyExists(at.root, key)) {
        value = registry.readValue(at.root, key, "");
    } else {
        // For key "A\B\C" the value "C" is read in key "A\B". A key with no backslash reads that
        // name in the root itself, because npos + 1 wraps to 0.
        const size_t slash = key.rfind('\\');
        const std::string_view parent = slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
        value = registry.readValue(at.root, parent, key.substr(slash + 1));
    }
    // maxLength is inclusive: an 11-character text is returned at 11 and gives empty at 10.
    if (!value || value->type != registry::Type::String || value->data.size() > maxLength) return {};
    return value->data;
}

int readInteger(std::string_view place, std::string_view valueName, int defaultValue, std::string_view project) {
    const auto value = readAt(place, valueName, project);
    return value ? integerOf(*value).value_or(defaultValue) : defaultValue;
}

bool readBool(std::string_view place, std::string_view valueName, bool defaultValue, std::string_view project) {
    return readInteger(place, valueName, defaultValue ? 1 : 0, project) != 0;
}

bool writeString(std::string_view place, std::string_view valueName, std::string_view value,
                 std::string_view project) {
    return writeAt(place, valueName, Value::string(std::string(value)), project);
}

bool writeInteger(std::string_view place, std::string_view valueName, int value, std::string_view project) {
    // Negative ints are stored as their two's-complement dword, so -8 becomes 0xFFFFFFF8, and
    // integerOf turns it back into -8.
    return writeAt(place, valueName, Value::dword(static_cast<std::uint32_t>(value)), project);
}

bool writeBool(std::string_view place, std::string_view valueName, bool value, std::string_view project) {
    return writeInteger(place, valueName, value ? 1 : 0, project);
}

}  // namespace nerq::env
