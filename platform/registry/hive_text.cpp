/*
 * Converts between a Hive and .reg text: parsed sections are applied in their order, and the hive
 * is written back as REGEDIT4 text.
 */
#include "platform/registry/hive_text.h"

#include "platform/registry/reg_writer.h"

namespace nerq::registry {

Hive hiveFromText(std::string_view text) {
    Hive hive;
    for (const RegSection& section : parseRegText(text).sections) applySection(hive, section.path, section);
    return hive;
}

std::string hiveToText(const Hive& hive) {
    std::string out = "REGEDIT4\n\n";
    appendKeyTree(out, hive.root(), "");
    return out;
}

void applySection(Hive& hive, const KeyPath& path, const RegSection& section) {
    // A path that withinLimits rejects is skipped together with its entries.
    if (!withinLimits(path)) return;
    if (section.remove) {
        hive.removeKey(path);
        return;
    }
    hive.create(path);
    for (const RegEntry& entry : section.entries) {
        if (entry.value)
            hive.setValue(path, entry.name, *entry.value);
        else
            hive.removeValue(path, entry.name);
    }
}

}  // namespace nerq::registry
