/*
 * Marks which request keys hold forms of the headword, and expands such values against the
 * headword. The marks live in a table computed at compile time from kFormKeys and indexed by
 * request number. expandRelativeToHeadword passes the entry's stem length and the lower-case
 * choice on to text::expandDictionaryForm.
 */
#include "lang/dictionary/request_name_expansion.h"

#include <array>

#include "common/text/form_abbreviation.h"
#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {
namespace {

constexpr std::string_view kFormKeys[] = {
    "S1", "S2", "S3", "S4", "S5", "S6", "SL", "SP", "P1", "P2", "P3", "P4", "P5", "P6",
    "M1", "M2", "M3", "M4", "M5", "M6", "F1", "F2", "F3", "F4", "F5", "F6", "N1", "N2",
    "N3", "N4", "N5", "N6", "KFM", "KFF", "KFN", "KFP", "KMP", "SUP", "G1S", "G2S", "G3S", "G1P",
    "G2P", "G3P", "VGM", "VGF", "VGN", "VGP", "IMP", "IPL", "ZGA", "ZGP", "ZGM", "ZGF", "ZGN", "ZG2",
    "ZVA", "ZVP", "ZVM", "ZVF", "ZVN", "ZV2", "AIP", "APF", "IP", "PP",
};

consteval std::array<bool, kKeyCount> formKeyTable() {
    std::array<bool, kKeyCount> table{};
    // The table is built in a consteval function, so indexing it with a number out of range stops
    // compilation instead of failing at run time.
    for (const std::string_view name : kFormKeys) table[std::size_t(key(name))] = true;
    return table;
}

constexpr auto kExpands = formKeyTable();

}  // namespace

bool expandsNames(int requestNumber) {
    // The range check guards the table index. An unknown key (number 0) or a negative number
    // answers false.
    return requestNumber > 0 && requestNumber < int(kKeyCount) && kExpands[std::size_t(requestNumber)];
}

std::string expandRelativeToHeadword(const TJwlSection& entry, std::string_view value, bool lowerCase) {
    if (value.empty()) return {};
    const int split = entry.stemLength();
    text::FormOptions options;
    options.lowerCase = lowerCase;
    std::string expanded =
        text::expandDictionaryForm(entry.headword(), value, split > 0 ? std::size_t(split) : 0, options)
            .value_or(std::string());
    if (!expanded.empty() && expanded.front() >= '0' && expanded.front() <= '9') expanded.insert(0, 1, ':');
    return expanded;
}

}  // namespace nerq::dictionary
