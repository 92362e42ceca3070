// Import and export of .reg files, the form in which users and install scripts exchange keys.
#include <utility>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "common/registry/hive_text.h"
#include "common/registry/reg_parser.h"
#include "common/registry/reg_writer.h"
#include "common/registry/registry.h"

namespace nerq::registry {
namespace {

using Batch = std::vector<std::pair<KeyPath, const RegSection*>>;

}  // namespace

// All sections of one hive go in under a single lock: one file, one consistent step.
void Registry::saveBatch(HiveFile& file, const Batch& batch) {
    // An empty batch is never saved, so an import that touches one hive does not rewrite the
    // other. Otherwise update runs every section of the batch against the hive in one call.
    const bool saved = batch.empty() || update(file, [&](Hive& hive) {
        for (const auto& [path, section] : batch) applySection(hive, path, *section);
        return true;
    });
    // A failed save becomes an exception carrying lastError_, because importReg returns the
    // skipped lines rather than a success flag.
    if (!saved) throw NerqError(text::de("Die Registrierung kann nicht gespeichert werden: " + lastError_));
}

std::vector<SkippedLine> Registry::importReg(std::string_view text) {
    const RegDocument document = parseRegText(text);
    if (!document.hasHeader)
        throw NerqError(text::de("Die Datei ist keine Registrierungsdatei: die erste Zeile muss "
                                 "„REGEDIT4“ oder „Windows Registry Editor Version 5.00“ lauten."));
    Batch userBatch, machineBatch;
    for (const RegSection& section : document.sections) {
        // parseRootName takes the full or short name in any case. An unknown root such as
        // HKEY_USERS gives nothing, and its section is dropped.
        const auto root = section.path.empty() ? std::nullopt : parseRootName(section.path.front());
        // A root itself cannot be removed.
        if (!root || (section.remove && section.path.size() == 1)) continue;
        // place maps the root and the rest of the path to a hive and a path inside it. ClassesRoot
        // gets the Software\Classes prefix in the machine hive. An empty result, for example a
        // path that is too deep, drops the section.
        const auto at = place(*root, KeyPath(section.path.begin() + 1, section.path.end()));
        // The batch keeps pointers into document.sections, which live until both saves below are
        // done.
        if (at) (*root == Root::CurrentUser ? userBatch : machineBatch).emplace_back(at->path, &section);
    }
    // The user hive is saved first. If that save throws, the machine batch is never applied.
    saveBatch(user_, userBatch);
    saveBatch(machine_, machineBatch);
    return document.skipped;
}

std::string Registry::exportReg(std::optional<Root> root) {
    std::string out = "REGEDIT4\n\n";
    const std::vector<Root> roots = root ? std::vector{*root} : std::vector{Root::CurrentUser, Root::LocalMachine};
    for (Root r : roots) {
        const auto at = place(r, KeyPath());
        // find gives null when the hive has no key at that path, and then the root adds nothing to
        // the export.
        if (const Key* key = at->file.current().find(at->path)) appendKeyTree(out, *key, std::string(rootName(r)));
    }
    return out;
}

}  // namespace nerq::registry
