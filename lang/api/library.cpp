/*
 * Implements the process-wide Library. Each export call gets its engine lazily through
 * transcription() or names(), which build the engine with the registered factory, and then
 * renders, cleans or looks up strings. The transcription engine is built at most once per factory
 * setting, even when it comes out null. The names engine is built once and refreshed from its
 * folder on every call. Setting a factory drops the engine built by the one before.
 */
#include "lang/api/library.h"

#include <algorithm>

#include "lang/api/course_directory.h"
#include "lang/api/default_engines.h"

namespace nerq::api {
namespace {

constexpr std::size_t kMaxNameLength = 139;
constexpr char kSyllabicMark = '\xA4';   // code string: the next sonorant is syllabic
constexpr char kSecondReadingStress = '\x91';  // code string: main stress of a second reading

std::string withoutByte(std::string s, char byte) {
    // Mostly the byte is not there: one quick search instead of a rewrite of every byte.
    if (s.find(byte) != std::string::npos) s.erase(std::remove(s.begin(), s.end(), byte), s.end());
    return s;
}

// A missing option reads as '\0', so the callers need no length checks on short option strings.
char optionAt(std::string_view options, std::size_t i) { return i < options.size() ? options[i] : '\0'; }

}  // namespace

Library::Library()
    : transcriptionFactory_(defaultTranscriptionFactory()), nameFactory_(defaultNameFactory()) {}

Library& Library::instance() {
    static Library library;
    return library;
}

void Library::setTranscriptionFactory(TranscriptionFactory factory) {
    transcriptionFactory_ = std::move(factory);
    transcription_.reset();
    transcriptionLoaded_ = false;
}

void Library::setNameFactory(NameFactory factory) {
    nameFactory_ = std::move(factory);
    names_.reset();
    namesDir_.clear();
}

TranscriptionEngine* Library::transcription() {
    // The tables are read once per process; a changed rule file needs a new process.
    if (!transcriptionLoaded_) {
        // The flag is set before the factory runs, so a null result or a throwing factory is not
        // retried.
        transcriptionLoaded_ = true;
        if (transcriptionFactory_) transcription_ = transcriptionFactory_(transcriptionDataDir());
    }
    return transcription_.get();
}

NameEngine* Library::names() {
    if (!nameFactory_) return nullptr;
    if (!names_) names_ = nameFactory_();
    // The folder is looked up until the tables have loaded once; after that every call only
    // checks the five files' times, which is what a name call must do.
    if (namesDir_.empty()) namesDir_ = nameDataDir();
    try {
        names_->refresh(namesDir_);
    } catch (...) {
        // With the folder cleared, the next call looks the folder up again instead of refreshing
        // from the same one.
        namesDir_.clear();
        throw;
    }
    return names_.get();
}

std::string Library::russIpa(std::string_view text, std::string_view options) {
    // Option N gives an empty result without loading the engine.
    if (options.find('N') != std::string_view::npos) return {};
    TranscriptionEngine* engine = transcription();
    if (!engine) return {};
    // Syllabic marks are taken out before IPA rendering, while phoneticCode keeps them.
    return engine->ipa(withoutByte(engine->toCode(text), kSyllabicMark), true);
}

std::string Library::phoneticCode(std::string_view text) {
    TranscriptionEngine* engine = transcription();
    return engine ? engine->toCode(text) : std::string();
}

std::string Library::adaptIpa(std::string_view code, std::int32_t kind) {
    // Bit 0x08 asks for tab output, and the low three bits pick the form. For example, kind 0x0B
    // gives tab and k = 3, the rich school form; k = 1 only cleans the code, and k = 0 gives IPA.
    const bool tab = (kind & 0x08) != 0;
    const int k = kind & 0x07;
    if (k == 1) {
        std::string cleaned = withoutByte(std::string(code), kSyllabicMark);
        // The main stress of a second reading becomes a plain apostrophe in the cleaned code.
        std::replace(cleaned.begin(), cleaned.end(), kSecondReadingStress, '\'');
        return cleaned;
    }
    TranscriptionEngine* engine = transcription();
    if (!engine) return {};
    return k >= 2 ? engine->school(code, (k & 1) != 0, tab) : engine->ipa(code, true);
}

std::string Library::russAvanesov(std::string_view text, std::string_view options) {
    TranscriptionEngine* engine = transcription();
    if (!engine) return {};
    return engine->school(engine->toCode(text), optionAt(options, 0) == 'A', true);
}

std::string Library::russPtModify(std::string_view code, std::string_view options, std::int32_t flags) {
    const char first = optionAt(options, 0);
    const char second = optionAt(options, 1);
    // A missing second option counts the same as a blank.
    const bool absentOrBlank = second == '\0' || second == ' ';
    if (first != 'A' && first != 'I') {
        std::string error = "unbekannte Option ";
        if (first != '\0') error += first;
        return error + "bei PTV";
    }
    TranscriptionEngine* engine = transcription();
    std::string body;
    // With A, a second option of blank, W or N gives the school form, rich only for N. With I,
    // blank gives IPA and N gives colour markers. Any other pair, or no engine, leaves the body
    // empty but still wrapped.
    if (engine && first == 'A' && (absentOrBlank || second == 'W' || second == 'N'))
        body = engine->school(code, second == 'N', (flags & 0xFF) != 0);
    else if (engine && first == 'I' && absentOrBlank)
        body = engine->ipa(code, flags != 0);
    else if (engine && first == 'I' && second == 'N')
        body = engine->colourMarkers(code, flags != 0);
    // The RTF group selects font 15 with charset 204 for A and font 3 for I.
    return (first == 'A' ? "{\\f15\\cchs204 " : "{\\f3 ") + body + "}";
}

std::int32_t Library::sectionNames(bool noLookup, std::string& name) {
    // The name is cut before the engine is fetched, and names() runs even with noLookup, so the
    // names files are refreshed either way.
    name.resize(std::min(name.size(), kMaxNameLength));
    NameEngine* engine = names();
    if (noLookup) return 0;
    // -1 tells the caller that there is no names engine.
    return engine ? engine->lookup(name) : -1;
}

std::string Library::nameParts() {
    std::string out;
    if (NameEngine* engine = names())
        for (const std::string& part : engine->nameParts()) out += part + "\r\n";
    // Each part ends in CRLF and a final CRLF closes the list, so without an engine the result is
    // just CRLF.
    return out + "\r\n";
}

std::string Library::nameText(std::string_view name, std::string_view options) {
    NameEngine* engine = names();
    return engine ? engine->nameText(name, options) : std::string();
}

}  // namespace nerq::api
