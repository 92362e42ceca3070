/*
 * Converts between a hive and its .reg text. Parsing builds a fresh hive by applying the parsed
 * sections in file order. Writing starts with the REGEDIT4 header and a blank line, then leaves
 * the key tree to appendKeyTree.
 */
#include "common/registry/hive_text.h"

#include "common/registry/reg_writer.h"

namespace nerq::registry {

Hive hiveFromText(std::string_view text, std::vector<SkippedLine>* skipped) {
    Hive hive;
    RegDocument document = parseRegText(text);
    // Sections apply in order, so a later section overrides earlier values and a removal section
    // deletes keys created before it.
    for (const RegSection& section : document.sections) applySection(hive, section.path, section);
    if (skipped) *skipped = std::move(document.skipped);
    return hive;
}

std::string hiveToText(const Hive& hive) {
    std::string out = "REGEDIT4\n\n";
    appendKeyTree(out, hive.root(), "");
    return out;
}

void applySection(Hive& hive, const KeyPath& path, const RegSection& section) {
    if (!withinLimits(path)) return;
    if (section.remove) {
        hive.removeKey(path);
        return;
    }
    // The key is created even when the section has no entries, so "[A]" alone yields an empty key
    // A.
    hive.create(path);
    for (const RegEntry& entry : section.entries) {
        // An entry without a value stands for "name"=- and deletes that value.
        if (entry.value)
            hive.setValue(path, entry.name, *entry.value);
        else
            hive.removeValue(path, entry.name);
    }
}

}  // namespace nerq::registry
