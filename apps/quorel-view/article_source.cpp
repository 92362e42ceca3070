/*
 * Looks up a word in the dictionary of the registered course and returns its rendered article as a
 * viewer page titled with the headword. Every failure, whether no course folder, an ambiguous or
 * unknown word, or an error from the dictionary, is reported on standard error and gives no page.
 */
#include "apps/quorel-view/article_source.h"

#include <cstdio>

#include "common/env/course_file.h"
#include "common/text/codepage.h"
#include "common/text/marked_utf8.h"
#include "common/text/nerq_error.h"
#include "lang/api/course_directory.h"
#include "lang/dictionary/article.h"
#include "lang/dictionary/jwl_sections.h"
#include "viewer/article_page.h"

namespace nerq::quorelview {
namespace {

void report(const std::string& utf8) { std::fprintf(stderr, "quorel-view: %s\n", utf8.c_str()); }

}  // namespace

std::optional<viewer::Page> courseArticle(const std::string& word) {
    const std::string folder = api::transcriptionDataDir();
    if (folder.empty()) {
        report("Kein Kursordner eingetragen (Registrierungsort R\\Quorel.exe\\Projects\\Vosk_Tal\\Dir).");
        return std::nullopt;
    }
    try {
        dictionary::TJwlSections entries;
        entries.open(env::findCourseFile(folder, "Jwl.jwl"));
        entries.setUnicodeTranscription(true);  // the window has no phonetic font
        std::string key = text::markedFromUtf8(word);
        // If the exact key is not found and lookup reports more than one candidate, the word is
        // ambiguous and the user must give the stress.
        if (!entries.find(key) && entries.lookup(key, 0) > 1) {
            report("„" + word + "“ ist mehrdeutig; bitte mit Betonung angeben.");
            return std::nullopt;
        }
        // An empty rendering means the key names no entry.
        const std::string article = dictionary::renderArticle(entries, key);
        if (article.empty()) {
            report("„" + word + "“ steht nicht im Wörterbuch.");
            return std::nullopt;
        }
        // The article template is CP1252 and switches to Cyrillic where Russian follows.
        return viewer::articlePage(article, text::markedToUtf8(key), text::CodePage::Western1252);
    } catch (const NerqError& error) {
        report(text::toDisplayUtf8(error.what(), text::CodePage::Western1252));
        return std::nullopt;
    }
}

}  // namespace nerq::quorelview
