/*
 * Forwards the name exports to NameTables: refresh loads or rereads the files, lookup searches the
 * names store, and nameText builds from the data of the last refresh.
 */
#include "lang/names/names_engine.h"

#include "lang/names/name_text.h"

namespace nerq::names {

void NamesEngine::refresh(const std::string& dataDir) { tables_.refresh(dataDir); }

std::int32_t NamesEngine::lookup(std::string& name) { return tables_.names().nearLookup(name, true); }

std::string NamesEngine::nameText(std::string_view name, std::string_view options) {
    // The data is taken on each call, so it reflects what the last refresh read.
    NameData data = tables_.data();
    return names::nameText(name, options, data);
}

}  // namespace nerq::names
