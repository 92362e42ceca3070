/*
 * Resolves "&KEY" references in stored values. replaceKeyReferences substitutes the same entry's
 * values inside a text. followEntryReferences moves from entry to entry while a value begins with
 * a reference. Both depend on referencedKey, which accepts only a known key of at most
 * kMaxReferenceName characters, so every other "&" is kept as text.
 */
#include "lang/dictionary/request_references.h"

#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {
namespace {

constexpr std::size_t kMaxReferenceName = 5;

bool endsReference(char c) {
    return c == ' ' || c == '&' || c == ')' || c == ',' || c == '.' || c == ']' || c == '}';
}

// The key named after the "&" at position at, or empty when none is there.
std::string_view referencedKey(std::string_view value, std::size_t at) {
    std::size_t end = at + 1;
    while (end < value.size() && !endsReference(value[end]) && end - at - 1 < kMaxReferenceName + 1) ++end;
    const std::string_view name = value.substr(at + 1, end - at - 1);
    // A request number of 0 means the name is not a known key.
    if (name.empty() || name.size() > kMaxReferenceName || requestNumber(name) == 0) return {};
    return name;
}

std::string firstItem(std::string_view list) { return std::string(list.substr(0, list.find('+'))); }

}  // namespace

std::string replaceKeyReferences(const TJwlSection& entry, std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        const std::string_view name = value[i] == '&' ? referencedKey(value, i) : std::string_view();
        if (name.empty()) {
            out += value[i++];
            continue;
        }
        out += entry.raw(name);
        // Skips the "&" and the name only. The terminator is copied on the next pass, so in
        // "&KE&KE" the second "&" still starts a reference.
        i += 1 + name.size();
    }
    return out;
}

ReferencedValue followEntryReferences(const JwlSection& start, std::string_view key) {
    if (!start) return {};
    JwlSection entry = start;
    std::string value = entry->raw(key);
    for (int step = 0; value.starts_with('&'); ++step) {
        const std::string_view via = referencedKey(value, 0);
        if (via.empty()) break;  // an "&" that names no key is text
        // The check comes after the key test, so it counts hops actually taken. At most
        // kMaxReferencedEntries hops are made; one more gives a null entry. A cycle of entries
        // therefore ends here as well.
        if (step == kMaxReferencedEntries) return {};
        const std::string name = firstItem(entry->raw(via));
        // An empty first item in the linking key ends the chain with nothing.
        if (name.empty()) return {};
        entry = entry->store().findOrCreate(name);
        value = entry->raw(key);
    }
    return {entry, value};
}

}  // namespace nerq::dictionary
