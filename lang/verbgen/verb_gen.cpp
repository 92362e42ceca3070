#include "lang/verbgen/verb_gen.h"

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"

namespace nerq::verbgen {

TVerbGen::TVerbGen(Notify notify) : notify_(std::move(notify)) {
    try {
        lists_ = builtinVerbLists();
    } catch (const NerqError& error) {
        if (!notify_) throw;
        notify_(error.what());
    }
}

TVerbGen::TVerbGen(std::shared_ptr<const TVerbLists> lists, Notify notify)
    : lists_(std::move(lists)), notify_(std::move(notify)) {}

void TVerbGen::report(const std::string& message) const {
    if (!notify_) throw NerqError(message);
    notify_(message);
}

bool TVerbGen::analyse(std::string_view text, int flags) {
    forms_.reset();
    if (!lists_) return false;
    if (auto phrase = analysePhrase(text, *lists_)) {
        forms_ = std::make_unique<PhraseForms>(std::move(*phrase), *lists_);
        return true;
    }
    if ((flags & kReportFailure) != 0)
        report(text::de("Kein deutsches Verb: „") + std::string(text.substr(0, kMaxPhrase)) + text::de("“"));
    return false;
}

std::string TVerbGen::form(int code, std::string_view options) const {
    if (!forms_ || code < 0 || code >= kFormCount) return "-";
    return forms_->build(code, FormOptions::read(options));
}

}  // namespace nerq::verbgen
