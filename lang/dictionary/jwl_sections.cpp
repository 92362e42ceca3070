/*
 * Implements the dictionary store on top of the lexicon store. Every section it makes is a
 * TJwlSection, and its lookups are narrowed to entries. NerqError raised by the lexicon store
 * during relation lookups becomes message text and a null or empty result. open records the
 * dictionary's folder and lets go of the lazily built auxiliary readers and sample list, which
 * samples() and auxiliaryReader() rebuild on next use from the data or text folder. clear ignores
 * calls made from inside itself.
 */
#include "lang/dictionary/jwl_sections.h"

#include <filesystem>

#include "common/env/course_file.h"
#include "common/sections/sorted_sections.h"
#include "common/text/nerq_error.h"
#include "lang/dictionary/line_order.h"
#include "lang/dictionary/sample_list.h"

namespace nerq::dictionary {
namespace {

// Lets a clear that runs again from inside itself do nothing.
class ClearGuard {
public:
    // The flag is set while the guard lives and is reset on destruction, so it also drops when the
    // wrapped clear throws.
    explicit ClearGuard(bool& running) : running_(running) { running_ = true; }
    ~ClearGuard() { running_ = false; }
    ClearGuard(const ClearGuard&) = delete;
    ClearGuard& operator=(const ClearGuard&) = delete;

private:
    bool& running_;
};

// The parent of the absolute path; if making it absolute fails, the parent of the path as given.
std::string folderOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).parent_path().string();
}

// The course folder of a dictionary in "<course>/GR/JWL".
std::string twoFoldersUp(const std::string& dir) {
    std::filesystem::path p(dir);
    // A path such as "c/GR/JWL/" has no filename part, so the trailing separator is stripped
    // first; "c/GR/JWL" then gives "c".
    if (!p.has_filename()) p = p.parent_path();
    return p.parent_path().parent_path().string();
}

}  // namespace

// dynamic_pointer_cast yields null for a section of another type and for a null section.
JwlSection asEntry(const lexicon::ConstSection& section) { return std::dynamic_pointer_cast<const TJwlSection>(section); }

TJwlSections::TJwlSections() : TLexSections(lexicon::russianComparisons()) {}

TJwlSections::~TJwlSections() = default;

void TJwlSections::open(const std::string& path, std::size_t blockBytes) {
    // The lexicon store opens first, so a failing open leaves the folders and readers unchanged.
    TLexSections::open(path, blockBytes);
    dataDirectory_ = folderOf(path);
    // An explicitly set text folder survives later opens.
    if (!textDirectorySet_) textDirectory_ = dataDirectory_;
    // The readers depend on the folders just changed; dropping them makes the next use reopen from
    // the new place.
    auxiliary_[0].reset();
    auxiliary_[1].reset();
    samples_.reset();
}

void TJwlSections::setDataDirectory(std::string dir) {
    dataDirectory_ = std::move(dir);
    // Only the sample list depends on the data folder; the auxiliary readers use the text folder.
    samples_.reset();
}

void TJwlSections::setTextDirectory(std::string dir) {
    textDirectory_ = std::move(dir);
    textDirectorySet_ = true;
    auxiliary_[0].reset();
    auxiliary_[1].reset();
}

lexicon::LexSectionPtr TJwlSections::makeSection(std::string name, std::string body, bool user) {
    // Every section read from the file or the user dictionary becomes an entry that resolves its
    // relations through this store.
    return std::make_shared<TJwlSection>(this, std::move(name), std::move(body), user);
}

std::unique_ptr<sections::TSection> TJwlSections::createSection(std::string name, std::string body) const {
    // Entries resolve their relations through their store, which only a mutable store can do.
    return std::make_unique<TJwlSection>(const_cast<TJwlSections*>(this), std::move(name), std::move(body));
}

JwlSection TJwlSections::find(std::string_view name) { return asEntry(TLexSections::find(name)); }

JwlSection TJwlSections::pick(std::string_view name) { return asEntry(TLexSections::pick(name)); }

JwlSection TJwlSections::resolve(std::string_view name) {
    // An empty name is never looked up and gives null.
    if (name.empty()) return nullptr;
    try {
        if (JwlSection found = find(name)) return found;
        return pick(name);
    } catch (const NerqError& error) {
        appendMessage(std::string(error.what()) + "\r\n");
        return nullptr;
    }
}

std::vector<JwlSection> TJwlSections::collectEntries(std::string_view name) {
    std::vector<JwlSection> entries;
    try {
        // collect runs in full before the loop, so a read error leaves the result empty. Sections
        // that are not entries are skipped.
        for (const lexicon::ConstSection& section : collect(name))
            if (JwlSection entry = asEntry(section)) entries.push_back(std::move(entry));
    } catch (const NerqError& error) {
        appendMessage(std::string(error.what()) + "\r\n");
    }
    return entries;
}

JwlSection TJwlSections::findOrCreate(std::string_view name) {
    try {
        // A read error during find is reported, and the placeholder is still made.
        if (JwlSection found = find(name)) return found;
    } catch (const NerqError& error) {
        appendMessage(std::string(error.what()) + "\r\n");
    }
    // The body "-" marks the section as a placeholder, which lookups leave out.
    return asEntry(addTemporary(std::string(name), "-"));
}

int TJwlSections::tabooLevel(std::string_view name) {
    const JwlSection entry = resolve(name);
    // A missing entry or SE counts as level 0. Only the first letter matters, so "dX" is 1.
    const std::string se = entry ? entry->raw("SE") : std::string();
    if (se.starts_with('d')) return 1;
    if (se.starts_with('v')) return 2;
    if (se.starts_with('o')) return 3;
    return 0;
}

TSampleList& TJwlSections::samples() {
    // Built once. Without a data folder the list stays empty until open or setDataDirectory drops
    // it.
    if (!samples_) {
        samples_ = std::make_unique<TSampleList>();
        // Without a dictionary folder there is no course to take samples from.
        if (!dataDirectory_.empty()) samples_->load(env::findCourseFile(twoFoldersUp(dataDirectory_), "AUD\\RUPRON.CIX"));
    }
    return *samples_;
}

std::string TJwlSections::sampleText(std::string_view headword, std::string_view selector) {
    return samples().text(headword, selector);
}

sections::TIniDataSortedSections& TJwlSections::auxiliaryReader(AuxiliaryFile file) {
    // Slot 0 holds the S.Dat reader, slot 1 the Texts.dat reader.
    auto& reader = auxiliary_[file == AuxiliaryFile::S ? 0 : 1];
    if (!reader) {
        reader = std::make_unique<sections::TIniDataSortedSections>();
        // The reader is kept even without a text folder, so later calls answer empty without
        // trying again.
        if (!textDirectory_.empty())
            reader->open(env::findCourseFile(textDirectory_, file == AuxiliaryFile::S ? "S.Dat" : "Texts.dat"));
    }
    return *reader;
}

std::string TJwlSections::auxiliaryValue(AuxiliaryFile file, std::string_view section, std::string_view key) {
    return auxiliaryReader(file).valueString(section, key);
}

void TJwlSections::clear() {
    // A clear started from inside this one returns here, and the lexicon store's clear runs only
    // once.
    if (clearing_) return;
    const ClearGuard guard(clearing_);
    TLexSections::clear();
    auxiliary_[0].reset();
    auxiliary_[1].reset();
}

// The dictionary's own line order replaces the lexicon store's order when entries are written
// sorted.
bool TJwlSections::lineBefore(std::string_view a, std::string_view b) const { return entryLineBefore(a, b); }

}  // namespace nerq::dictionary
