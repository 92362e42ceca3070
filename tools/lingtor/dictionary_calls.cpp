#include "tools/lingtor/dictionary_calls.h"

#include <unistd.h>

#include <memory>

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/nerq_error.h"
#include "lang/api/course_directory.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/lexicon/lex_sections.h"
#include "lang/lexicon/value_code_page.h"

namespace nerq::lingtor {
namespace {

using text::CodePage;

std::string lineToUtf8(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || lexicon::valueCodePage(line.substr(0, equals)) != CodePage::Western1252)
        return text::markedToUtf8(line);
    return std::string(line.substr(0, equals + 1)) + text::toUtf8(line.substr(equals + 1), CodePage::Western1252);
}

// The lines by which a user section extends ("+") or replaces (">") a main entry steer the
// store; the entry itself is made of the others (the user's lines first, then the main entry's).
bool isUserMark(const lexicon::TLexSection& section, std::string_view line, bool first) {
    return section.user() && (line == "+" || (first && line == ">"));
}

std::string sectionText(const lexicon::TLexSection& section) {
    std::string out = "[" + text::markedToUtf8(section.header()) + "]";
    const std::string& body = section.body();
    for (std::size_t begin = 0; begin < body.size();) {
        const std::size_t end = std::min(body.find('\r', begin), body.size());
        const std::string_view line = std::string_view(body).substr(begin, end - begin);
        if (!isUserMark(section, line, begin == 0)) out += "\n" + lineToUtf8(line);
        begin = end + 1;
    }
    return out;
}

// A user dictionary named on the command line must be there: a mistyped name would otherwise
// show the course dictionary alone as if it were the merge (the store takes a missing file as empty).
void requireUserDictionary(const std::string& path) {
    int error = 0;
    const int fd = stream::openRegularFile(path, error);
    if (fd < 0) throw NerqError(text::de("Anwenderwörterbuch nicht lesbar: ") + stream::fileErrorText(error) + "\r" + path);
    ::close(fd);
}

}  // namespace

// One store for the whole run: blocks once read stay loaded for the next name.
dictionary::TJwlSections& courseEntries(const DictionaryFiles& files) {
    static std::unique_ptr<dictionary::TJwlSections> opened;
    if (opened) {
        opened->refresh();
        return *opened;
    }
    if (!files.user.empty()) requireUserDictionary(files.user);
    auto made = std::make_unique<dictionary::TJwlSections>();
    made->open(files.dictionary.empty() ? courseDictionary() : files.dictionary);
    if (!files.user.empty()) made->setUserDictionary(files.user);
    for (const std::string& message : made->messages())
        env::messageBox(text::de("Anwenderwörterbuch: ") + text::toUtf8(message, CodePage::Cyrillic1251));
    opened = std::move(made);
    return *opened;
}

std::string courseDictionary() {
    const std::string dir = api::transcriptionDataDir();
    return dir.empty() ? std::string() : env::findCourseFile(dir, "Jwl.jwl");
}

std::string lookUpEntries(const DictionaryFiles& files, const std::string& name) {
    try {
        dictionary::TJwlSections& entries = courseEntries(files);
        const std::string key = text::markedFromUtf8(name);
        if (const auto exact = entries.find(key)) return sectionText(*exact);
        // A typed qualifier ("замок (2)") names one of the homonyms.
        if (key.ends_with(')'))
            if (const auto chosen = entries.pick(key)) return sectionText(*chosen);
        std::string out;
        for (const auto& section : entries.collect(key)) out += (out.empty() ? "" : "\n\n") + sectionText(*section);
        if (out.empty()) env::messageBox(text::de("„") + name + text::de("“ steht nicht im Wörterbuch."));
        return out;
    } catch (const NerqError& error) {
        env::messageBox(error.what());
        return {};
    }
}

}  // namespace nerq::lingtor
