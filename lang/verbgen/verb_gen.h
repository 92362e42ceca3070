#pragma once
// TVerbGen: the German verb-form generator. It takes apart a verb phrase (reflexive pronoun,
// objects, separable and inseparable prefix) and gives its forms by number:
//    0 infinitive                        1 infinitive with "zu" (sich anzufangen)
//    2 present participle (anfangend)    3 "zu" with the present participle (anzufangend)
//    4 past participle (angefangen)      5 perfect infinitive (angefangen haben)
//    6-11 present, 12-17 preterite, 18-23 subjunctive I, 24-29 subjunctive II, each in the
//    persons ich, du, er, wir, ihr, sie.
// Options of form(): "P" the personal pronoun in front, "N" the verb last (subordinate clause:
// "ich mich anfange"), "M" "/" and the alternative form after a form that has one.
// Text in and out is CP1252.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lang/verbgen/verb_lists.h"
#include "lang/verbgen/verb_phrase.h"

namespace nerq::verbgen {

class TVerbGen {
public:
    using Notify = std::function<void(const std::string& message)>;

    static constexpr int kFormCount = 30;
    static constexpr int kReportFailure = 1;  // analyse(): tell the callback about a text it refuses

    // With the lists compiled into the library. When they cannot be read, the message goes to
    // `notify`, or is thrown as NerqError without one; the generator then analyses nothing.
    explicit TVerbGen(Notify notify = {});
    // With lists of the caller's (a course's own lists, tests).
    explicit TVerbGen(std::shared_ptr<const TVerbLists> lists, Notify notify = {});

    void setNotify(Notify notify) { notify_ = std::move(notify); }
    bool listsLoaded() const { return lists_ != nullptr; }

    // Takes a new phrase; false (and every form "-") when it is none.
    bool analyse(std::string_view text, int flags = 0);
    const std::optional<VerbPhrase>& phrase() const { return phrase_; }

    // Form 0..29; "-" without an analysed verb, for a number out of range and for a form the
    // verb does not have (es regnet: no 1st person).
    std::string form(int code, std::string_view options = "") const;

private:
    void report(const std::string& message) const;

    std::shared_ptr<const TVerbLists> lists_;
    Notify notify_;
    std::optional<VerbPhrase> phrase_;
};

}  // namespace nerq::verbgen
