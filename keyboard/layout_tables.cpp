#include "keyboard/layout_tables.h"

#include <string_view>

#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "keyboard/german_keyboard.h"

namespace nerq::keyboard {
namespace {

// A bundled layout as text: pairs of an unshifted German key character and the small Cyrillic
// letter it types; the shifted character of the same key types the capital. `extra` holds
// pairs taken as they stand (punctuation).
struct LayoutText {
    std::string_view letters;
    std::string_view extra;
};

// The reasons behind each choice are in samples/course/klavimo.txt.
constexpr std::array<LayoutText, 4> kLayoutTexts{{
    // recommended: the similarity layout with ц on z (German z sounds [ts]) and ч on c (Cello)
    {"qя wв eе rр tт zц uу iи oо pп üю +ъ aа sс dд fф gг hх jй kк lл öз äэ #ь "
     "yы xш cч vж bб nн mм ^ё ßщ",
     ""},
    // similarity of sound and of the letters of the usual transliterations
    {"qя wв eе rр tт zз uу iи oо pп üю +ъ aа sс dд fф gг hх jй kк lл öч äэ #ь "
     "yы xш cц vж bб nн mм ^ё ßщ",
     ""},
    // the Russian typewriter arrangement on the German key positions
    {"qй wц eу rк tе zн uг iш oщ pз üх +ъ aф sы dв fа gп hр jо kл lд öж äэ "
     "yя xч cс vм bи nт mь ,б .ю ^ё",
     "-. _,"},
    // scholarly transliteration, one key per letter
    {"qя wш eе rр tт zз uу iи oо pп üю +ъ aа sс dд fф gг hх jй kк lл öч äэ #ь "
     "yы xж cц vв bб nн mм ^ё ßщ",
     ""},
}};

const GermanKey* keyWithUnshifted(char typed) {
    for (const GermanKey& key : germanKeys())
        if (key.unshifted == typed) return &key;
    return nullptr;
}

// Reads "xy xy ..." as pairs of a Western and a Cyrillic character.
template <typename Visit>
void forEachPair(std::string_view utf8, Visit visit) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        if (utf8[at] == ' ') { ++at; continue; }
        const char32_t from = text::decodeUtf8(utf8, at);
        const char32_t to = text::decodeUtf8(utf8, at);
        visit(char(text::fromUnicode(from, text::CodePage::Western1252)),
              char(text::fromUnicode(to, text::CodePage::Cyrillic1251)));
    }
}

Table tableOf(const LayoutText& layout) {
    Table table{};
    const auto set = [&table](char from, char to) { table[static_cast<unsigned char>(from)] = static_cast<unsigned char>(to); };
    forEachPair(layout.letters, [&](char german, char small) {
        const GermanKey* key = keyWithUnshifted(german);
        set(german, small);
        if (key) set(key->shifted, text::cyrUpper(small));
    });
    forEachPair(layout.extra, set);
    return table;
}

LayoutTables buildBundled() {
    LayoutTables tables{};
    for (std::size_t i = 0; i < kLayoutTexts.size(); ++i) tables[i] = tableOf(kLayoutTexts[i]);
    tables[kOwnLayout] = tables[0];
    return tables;
}

}  // namespace

const LayoutTables& bundledLayouts() {
    static const LayoutTables tables = buildBundled();
    return tables;
}

std::string layoutFileBytes(const LayoutTables& tables) {
    std::string bytes;
    bytes.reserve(env::kLayoutFileSize);
    for (const Table& table : tables) bytes.append(table.begin(), table.end());
    return bytes;
}

std::variant<LayoutTables, std::string> parseLayoutFile(const std::string& bytes) {
    const std::string size = std::to_string(env::kLayoutFileSize);
    if (bytes.size() < env::kLayoutFileSize)
        return text::de("Die Tastaturbelegungsdatei hat nur " + std::to_string(bytes.size()) + " Bytes statt " + size +
                        " und ist keine gültige Belegungsdatei.");
    if (bytes.size() > env::kLayoutFileSize)
        return text::de("Die Tastaturbelegungsdatei ist länger als " + size + " Bytes und ist keine gültige Belegungsdatei.");
    LayoutTables tables{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        tables[i / env::kLayoutTableSize][i % env::kLayoutTableSize] = static_cast<unsigned char>(bytes[i]);
    return tables;
}

}  // namespace nerq::keyboard
