/*
 * Produces German verb forms for a UTF-8 phrase. The phrase and the option letters are converted
 * to CP1252, a cached generator analyses the phrase, and each form is converted back to UTF-8.
 * With a form number only that form is returned. Otherwise the result holds one line per form code
 * from 0 to kFormCount-1, each with a number and a padded label. Generators live in a
 * function-static map keyed by lists file for the whole run, so later requests reuse lists that
 * are already loaded.
 */
#include "tools/lingtor/verb_forms.h"

#include <array>
#include <cstdio>
#include <map>
#include <memory>

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "lang/verbgen/verb_gen.h"

namespace nerq::lingtor {

namespace {

using text::CodePage;

std::string label(int code) {
    static const std::array<const char*, 6> single = {"Infinitiv", "Infinitiv mit zu", "Partizip I",
                                                      "Partizip I mit zu", "Partizip II", "Infinitiv Perfekt"};
    static const std::array<const char*, 4> tenses = {"Präsens", "Präteritum", "Konjunktiv I", "Konjunktiv II"};
    static const std::array<const char*, 6> persons = {"1. Sg.", "2. Sg.", "3. Sg.", "1. Pl.", "2. Pl.", "3. Pl."};
    if (code < 6) return single[code];
    // Codes 0-5 are single forms, and from 6 on each tense has six persons. Example: code 13 gives
    // (13-6)/6 = 1, which is Präteritum, and (13-6)%6 = 1, which is 2. Sg.
    return std::string(tenses[(code - 6) / 6]) + " " + persons[(code - 6) % 6];
}

// One generator per list file, kept for the whole run as the library keeps its lists.
verbgen::TVerbGen& generator(const std::string& listsFile) {
    static std::map<std::string, std::unique_ptr<verbgen::TVerbGen>> generators;
    auto& slot = generators[listsFile];
    if (!slot) {
        const auto notify = [](const std::string& message) { env::messageBox(message); };
        if (listsFile.empty()) {
            slot = std::make_unique<verbgen::TVerbGen>(notify);
        } else {
            std::shared_ptr<const verbgen::TVerbLists> lists;
            try {
                lists = std::make_shared<const verbgen::TVerbLists>(verbgen::readVerbListsFile(listsFile));
            } catch (const NerqError& error) {
                notify(error.what());
            }
            // The slot is filled even when reading failed, with an empty lists pointer. A bad file
            // is therefore reported once and not read again on later calls.
            slot = std::make_unique<verbgen::TVerbGen>(lists, notify);
        }
    }
    return *slot;
}

}  // namespace

std::string verbForms(const VerbRequest& request, const std::string& phrase) {
    verbgen::TVerbGen& verbs = generator(request.listsFile);
    if (!verbs.listsLoaded() || !verbs.analyse(text::fromUtf8(phrase, CodePage::Western1252), verbgen::TVerbGen::kReportFailure))
        return {};
    const std::string options = text::fromUtf8(request.options, CodePage::Western1252);
    if (request.form >= 0) return text::toUtf8(verbs.form(request.form, options), CodePage::Western1252);
    std::string out;
    for (int code = 0; code < verbgen::TVerbGen::kFormCount; ++code) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d  ", code);
        std::string name = label(code);
        const std::size_t width = 22;
        // "ä" takes two bytes in UTF-8 but one column on screen. Subtracting one makes "Präsens …"
        // pad to the same 22 columns as the other labels.
        const std::size_t shownLength = name.size() - (name.find("ä") != std::string::npos ? 1 : 0);
        if (shownLength < width) name.append(width - shownLength, ' ');
        if (!out.empty()) out += '\n';
        out += number + name + text::toUtf8(verbs.form(code, options), CodePage::Western1252);
    }
    return out;
}

}  // namespace nerq::lingtor
