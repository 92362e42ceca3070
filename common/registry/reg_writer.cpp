/*
 * Writes a key tree as .reg sections. appendKeyTree writes a section for the given key only when
 * it has values, then walks its children depth first. Every child gets a section with its full
 * escaped path, even when it holds no value, so empty keys survive. Each value becomes one
 * formatValueLine line, in the order of the key's value map. The data is a quoted string,
 * dword:%08x when dwordValue() yields a number, hex: for binary, or hex(type): otherwise, with
 * bytes as comma-separated two-digit lowercase hex.
 */
#include "common/registry/reg_writer.h"

#include <cstdio>

#include "common/registry/reg_escape.h"

namespace nerq::registry {
namespace {

// item holds an optional comma, two hex digits and the NUL, so 4 bytes suffice; for example the
// bytes "A\0" become "41,00".
std::string hexList(const std::string& bytes) {
    std::string out;
    char item[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(item, sizeof item, "%s%02x", i ? "," : "", static_cast<unsigned char>(bytes[i]));
        out += item;
    }
    return out;
}

void appendSection(std::string& out, const Key& key, const std::string& pathText) {
    out += '[' + pathText + "]\n";
    for (const auto& entry : key.values) out += formatValueLine(entry.second) + '\n';
    out += '\n';
}

void appendChildren(std::string& out, const Key& key, const std::string& pathText) {
    for (const auto& entry : key.children) {
        const Key& child = *entry.second;
        // An empty pathText marks the top of the tree, so the first element gets no leading
        // backslash.
        const std::string childPath = (pathText.empty() ? "" : pathText + '\\') + escapeKeyName(child.name);
        appendSection(out, child, childPath);
        appendChildren(out, child, childPath);
    }
}

}  // namespace

std::string formatValueData(const Value& value) {
    char prefix[24];
    if (value.type == Type::String) return quoteString(value.data);
    if (const auto number = value.dwordValue()) {
        std::snprintf(prefix, sizeof prefix, "dword:%08x", unsigned(*number));
        return prefix;
    }
    if (value.type == Type::Binary) return "hex:" + hexList(value.data);
    // The type is printed as unpadded lowercase hex, so type 7 gives "hex(7):" and 0xFFFFFFFF
    // gives "hex(ffffffff):", which still fits in prefix.
    std::snprintf(prefix, sizeof prefix, "hex(%x):", unsigned(value.type));
    return prefix + hexList(value.data);
}

std::string formatValueLine(const NamedValue& value) {
    return (value.name.empty() ? "@" : quoteString(value.name)) + '=' + formatValueData(value.value);
}

void appendKeyTree(std::string& out, const Key& key, const std::string& pathText) {
    if (!key.values.empty()) appendSection(out, key, pathText);
    appendChildren(out, key, pathText);
}

}  // namespace nerq::registry
