#pragma once
// A section of the lexicon store: a section with two flags. Hidden: another section replaces
// it, or its body begins with "*" (a deletion). User: it comes from the user dictionary.
#include <memory>
#include <string>

#include "common/sections/section.h"

namespace nerq::lexicon {

class TLexSection : public sections::TSection {
public:
    TLexSection(const sections::TSections00* owner, std::string name, std::string body, bool user = false)
        : TSection(owner, std::move(name), std::move(body)), user_(user) {
        recomputeFlags();
    }

    bool hidden() const { return hidden_; }
    bool user() const { return user_; }
    void hide() { hidden_ = true; }
    void recomputeFlags() { hidden_ = body_.starts_with('*'); }
    // A new body makes everything derived from the old one stale.
    void setBody(std::string body) {
        body_ = std::move(body);
        reset();
    }
    // Forgets what a derived section worked out from its body; the dictionary's entries cache
    // their relations.
    virtual void reset() {}

private:
    bool hidden_ = false;
    bool user_;
};

using LexSectionPtr = std::shared_ptr<TLexSection>;

}  // namespace nerq::lexicon
