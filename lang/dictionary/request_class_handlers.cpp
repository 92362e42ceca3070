// Requests about the word class, aspect, gender and status of an entry.
#include <algorithm>
#include <vector>

#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_gender.h"
#include "lang/dictionary/request_handlers.h"
#include "lang/dictionary/request_name_expansion.h"
#include "lang/dictionary/request_word_class.h"
#include "lang/dictionary/verb_data.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

std::string aspect(const RequestCall& call) {
    if (call.entry.wordClass() != word_class::kVerb) return "??";
    const std::optional<int> kind = call.evaluator.parts().aspectKind(call.entry);
    return kind ? std::string(aspectAbbreviation(*kind)) : notBuiltYet("A");
}

std::string gender(const RequestCall& call) {
    // An empty optional means the parts data is not built yet; an empty string is a valid answer
    // of no gender.
    const std::optional<std::string> stored = call.evaluator.parts().genderCode(call.entry);
    if (!stored) return notBuiltYet("G");
    std::string code = *stored;
    const std::string_view options = call.options();
    // Option '1' keeps the first letter and '2' drops it, so mf gives m or f.
    if (options.starts_with('1')) code = code.substr(0, 1);
    if (options.starts_with('2')) code = code.empty() ? code : code.substr(1);
    // With a second option character, the code is put into words by genderWording, which receives
    // the rest of the options.
    if (options.size() < 2) return code;
    return genderWording(code, options[1], options.substr(2));
}

// The entry whose class letter an abbreviation (its long form, KTX) or a form entry (the entry
// its W names, relative to the headword) stands for; null when the dictionary has none.
JwlSection letterSource(const RequestCall& call, int wordClass) {
    // Class 40 asks for its long form through a nested KTX,1 request; other classes expand W
    // relative to the headword. A leading ':' is dropped before resolving.
    std::string name = wordClass == 40 ? call.ask(call.entry, "KTX,1")
                                       : expandRelativeToHeadword(call.entry, call.raw("W"));
    if (name.starts_with(':')) name.erase(0, 1);
    if (name.empty()) return nullptr;
    const JwlSection found = call.entry.store().resolve(name);
    // Placeholders count as not found, so wordClassLetter answers "?".
    return found && !found->isPlaceholder() ? found : nullptr;
}

std::string wordClassLetter(const RequestCall& call) {
    JwlSection source;
    const int wordClass = call.entry.wordClass();
    // Only classes 40 and 44 take their letter from another entry; all others use the entry
    // itself.
    if (wordClass == 40 || wordClass == 44) {
        source = letterSource(call, wordClass);
        if (!source) return "?";
    }
    const TJwlSection& entry = source ? *source : call.entry;
    char letter = classLetter(entry.wordClass());
    // A verb's letter is replaced by its aspect letter; without aspect data the answer is
    // notBuiltYet for W,R.
    if (letter == 'V' && entry.wordClass() == word_class::kVerb) {
        const std::optional<int> kind = call.evaluator.parts().aspectKind(entry);
        if (!kind) return notBuiltYet("W,R");
        letter = aspectLetter(*kind);
    }
    // A second option character '1' gives the bare letter; anything else gives its abbreviation.
    const bool plain = call.options().size() > 1 && call.options()[1] == '1';
    return plain ? std::string(1, letter) : letterAbbreviation(letter);
}

std::string wordClass(const RequestCall& call) {
    const int number = call.entry.wordClass();
    // The F and p options are checked before the first option character, so they override P, R and
    // S.
    if (call.hasOption('F')) return call.entry.classGroup() != class_group::kUninflected ? "\\true " : "";
    if (call.hasOption('p')) return std::string(1, classTypeLetter(number));
    // Empty options take the '\0' branch and return the plain class code.
    switch (call.options().empty() ? '\0' : call.options().front()) {
    case 'P': return letterAbbreviation(classLetter(number));
    case 'R': return wordClassLetter(call);
    case 'S': return germanClassName(number, call.hasOption('A'));
    default: return std::string(wordClassCode(number));
    }
}

// "P3": the classes named in the value as the phrase "... , den ... oder auch zu den ...".
std::string classPhrase(const RequestCall& call) {
    const std::string value = call.raw("WEX");
    if (call.options() != "P3") return value;
    std::vector<std::string_view> names;
    // Splits the value at single blanks; empty pieces from repeated blanks are skipped, and a
    // value without a blank yields one name.
    for (std::size_t begin = 0; begin < value.size();) {
        const std::size_t end = std::min(value.find(' ', begin), value.size());
        if (end > begin) names.push_back(pluralDativeName(wordClassOf(std::string_view(value).substr(begin, end - begin))));
        begin = end + 1;
    }
    std::string phrase;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For three classes A B C the phrase is "A, den B oder auch zu den C"; for two it is "A
        // oder auch zu den B".
        if (i > 0) phrase += i + 1 == names.size() ? " oder auch zu den " : ", den ";
        phrase += names[i];
    }
    return phrase;
}

// X, else the TO target's X, else "p" for phrases; verbs also take their aspect partner's X.
std::string lexemeStatus(const RequestCall& call) {
    // Only a verb with an empty status asks its aspect partner; an empty optional or a null
    // partner keeps the empty status.
    std::string status = call.entry.lexemeStatus();
    if (!status.empty() || call.entry.wordClass() != word_class::kVerb) return status;
    const std::optional<JwlSection> partner = call.evaluator.parts().aspectPartner(call.entry);
    return partner && *partner ? (*partner)->raw("X") : status;
}

std::string compoundType(const RequestCall& call) {
    // kNoCompound becomes an empty answer; any other type is returned as its single character.
    const char type = call.entry.compoundType();
    return type == kNoCompound ? std::string() : std::string(1, type);
}

}  // namespace

// Registers under the request keys; a key registered again in a later add function replaces this
// handler.
void addClassHandlers(HandlerTable& table) {
    table[key("A")] = aspect;
    table[key("G")] = gender;
    table[key("W")] = wordClass;
    table[key("WEX")] = classPhrase;
    table[key("X")] = lexemeStatus;
    table[key("V")] = compoundType;
}

}  // namespace nerq::dictionary
