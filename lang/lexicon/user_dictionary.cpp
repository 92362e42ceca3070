// The user dictionary of the lexicon store: a section file whose sections add to ("+"),
// replace (">") or delete ("*") entries of the main file, or add entries of their own.
#include <sys/stat.h>

#include <filesystem>

#include "common/env/message_box.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "lang/lexicon/lex_sections.h"
#include "lang/lexicon/lexicon_reader.h"

namespace nerq::lexicon {
namespace {

// A user dictionary is a few thousand entries; a file far beyond that is not one.
constexpr std::size_t kUserDictionaryLimit = std::size_t(256) << 20;

// Returns the modification time in nanoseconds paired with the file size, or nullopt when stat
// fails, for example on a missing file.
std::optional<std::pair<std::int64_t, std::int64_t>> fileStamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return std::pair{std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec, std::int64_t(info.st_size)};
}

}  // namespace

void TLexSections::setUserDictionary(const std::string& path) {
    userPath_ = path;
    loadUserDictionary();
}

bool TLexSections::refresh() {
    // A file that disappears after being loaded gives nullopt, which differs from the stored
    // stamp, so it is reloaded as empty.
    if (userPath_.empty() || fileStamp(userPath_) == userStamp_) return false;
    loadUserDictionary();
    return true;
}

void TLexSections::loadUserDictionary() {
    // A nested call while a load is running returns at once instead of clearing the sections being
    // filled.
    if (loadingUser_) return;
    loadingUser_ = true;
    if (onReload_) onReload_();
    clear();
    messages_.clear();
    // The stamp is taken before reading. For a missing file it is nullopt, nothing is read, and
    // the reader gets an empty view, so the dictionary loads with no sections and no message.
    userStamp_ = fileStamp(userPath_);
    try {
        int error = 0;
        const auto bytes = userStamp_ ? stream::readRegularFile(userPath_, error, kUserDictionaryLimit) : std::nullopt;
        // A file that stat can see but readRegularFile does not deliver is reported through the
        // message box below.
        if (userStamp_ && !bytes)
            throw NerqError(text::de("nicht lesbar: ") + stream::fileErrorText(error));
        const std::string fileName = std::filesystem::path(userPath_).filename().string();
        LexiconReader reader(bytes ? *bytes : std::string_view(), userPath_, false);
        LexiconText text;
        while (reader.next(text))
            applyUserSection(makeSection(std::move(text.name), std::move(text.body), true), fileName);
    } catch (const NerqError& error) {
        env::messageBox(text::de("Das Anwenderwörterbuch ") + "\r" + userPath_ + "\r" + text::de("ist fehlerhaft:") + "\r" +
                        error.what());
    }
    loadingUser_ = false;
}

void TLexSections::applyUserSection(const LexSectionPtr& section, const std::string& fileName) {
    const std::string& name = section->header();
    // The first section of a name wins; later ones are only reported and never inserted.
    if (user_.search(name, SearchMode::Exact) >= 0) {
        messages_.push_back(name + "\r\n mehrmals in " + fileName);
        return;
    }
    const std::string& body = section->body();
    const bool hasBlock = blocksOf(name).last >= 0;
    const LexSectionPtr main = mainEntry(name);
    const bool hideable = main && !main->hidden();
    // For "*" and ">" the checks only add messages; the section is still inserted below and hides
    // the main entry.
    if (body.starts_with('*')) {
        if (hasBlock && !hideable)
            messages_.push_back(name + "\r\n*: in Jwl.jwl nicht enthalten oder mehrfach mit * in " + fileName);
    } else if (body.starts_with('+')) {
        if (main) {
            // The marker line is dropped and the main body follows after "+\r". A body "+x\rA=1"
            // with main body "B=2" becomes "A=1+\rB=2".
            const std::size_t lineEnd = body.find('\r');
            const std::string after = lineEnd == std::string::npos ? std::string() : body.substr(lineEnd + 1);
            section->setBody(after + "+\r" + main->body());
            section->recomputeFlags();
        } else {
            messages_.push_back(name + text::de("\r\n+: benötigte Sektion nicht in Jwl.jwl"));
        }
    } else if (body.starts_with('>')) {
        if (hasBlock && !hideable) messages_.push_back(name + "\r\n>: in Jwl.jwl nicht enthalten");
    }
    // The user's section stands for the main entry of its name, whatever its kind.
    if (hideable) main->hide();
    // A hidden main entry is no longer hideable, so each main entry is subtracted from the count
    // at most once.
    if (hideable) --loadedSections_;
    user_.insert(section);
}

}  // namespace nerq::lexicon
