#pragma once
// One entry of the course dictionary: a section whose name is the Russian headword (CP1251 with
// written stress marks, optionally " (qualifier)") and whose body holds key=value lines. The
// entry works out its relations to other entries (base lemma, components, reference, base
// variant) and its word class on first use and keeps them; the store hands entries out as const,
// so those caches are mutable. A body that begins with "-" marks a placeholder: an entry that
// exists only so that a reference to a missing name resolves to an object.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lang/lexicon/lex_section.h"

namespace nerq::dictionary {

class TJwlSections;
class TJwlSection;
class TVerbSpec;
class TDeclSpec;
using JwlSection = std::shared_ptr<const TJwlSection>;

// The compound type of an entry without one.
inline constexpr char kNoCompound = '\0';
// Components K1 to K6.
inline constexpr int kComponentCount = 6;

// How the base entry relates to the entry (baseRelation()).
namespace base_relation {
inline constexpr int kNone = 0;
inline constexpr int kPlain = 1;     // the base lemma itself (B=name, or the first component)
inline constexpr int kUnusable = -1; // B is "K" without a component number
// 2 to 6: the base is component n; compound type "A" gives 3.
}  // namespace base_relation

class TJwlSection : public lexicon::TLexSection, public std::enable_shared_from_this<TJwlSection> {
public:
    TJwlSection(TJwlSections* store, std::string name, std::string body, bool user = false);

    TJwlSections& store() const { return *store_; }

    // The name without its final bracketed qualifier; the qualifier without brackets (empty
    // when there is none); whether that qualifier is a homonym number (digits only).
    std::string headword() const;
    std::string qualifier() const;
    bool hasHomonymNumber() const;
    // The body begins with "-".
    bool isPlaceholder() const { return body().starts_with('-'); }
    // The raw stored value of a key (the first line with it); empty when absent.
    std::string raw(std::string_view key) const;
    bool has(std::string_view key) const { return value(key).has_value(); }

    // One character ('\0' for none), set when the entry is made and when it is reset.
    char compoundType() const { return compoundType_; }
    // 0 to 47 (word_class.h) and its group; worked out on first use, with the base entry.
    int wordClass() const;
    int classGroup() const;
    // The entry named by B or derived from the components, or null; see base_relation.
    JwlSection baseEntry() const;
    int baseRelation() const;
    // Component n (1 to 6) of a multi-word entry: the entry K<n> names, or the word of the name
    // it stands for; null when the component does not exist. A derived component missing from
    // the dictionary is made as a placeholder and registered in the store.
    JwlSection component(int n) const;
    // The name component n is looked up by (stored or derived); empty when it does not exist.
    // A stored '"' takes the same component of the aspect partner (IP or PP).
    std::string componentName(int n) const;
    // The accent corrections made when component n was derived from the headword and accepted
    // (component_accents.h): bit k for the k-th vowel of the word whose stress mark or ё/е the
    // headword writes differently from the accepted entry. 0 for a stored component.
    std::uint8_t componentAccentMarks(int n) const;
    // The number of the component that is the base entry (1 to 6); 0 when the base is named
    // by B or there is none.
    int baseComponent() const;
    JwlSection firstComponent() const { return component(1); }
    // The entry R refers to, or null.
    JwlSection referenceEntry() const;
    // The entry BV names, or null ("°" means none).
    JwlSection baseVariantEntry() const;
    // The entry TO names (its leading "!" or "°" mark set aside), or null.
    JwlSection targetEntry() const;
    // The lexeme status letters: X, else the TO target's X, else a verb's aspect partner's X,
    // else "p" for the phrase classes 46 and 47; empty otherwise.
    std::string lexemeStatus() const;

    // The verb data of a verb (word class 16) and the declension data of an entry of class group
    // 2 to 6, made on first use; null for other entries (and while the verb data is being made).
    const TVerbSpec* verbSpec() const;
    const TDeclSpec* declSpec() const;

    // The request evaluated on this entry (request_evaluator.h): "W,S", "SE,T", "_D", ...
    std::string keyValue(std::string_view request) const override;

    // Forgets every relation and the word class and sets the compound type again from the body.
    void reset() override;

private:
    friend class TJwlSections;
    // A relation resolved once: an entry of the store (held weakly: the store owns it) or a
    // placeholder only this entry knows.
    struct Link {
        bool resolved = false;
        bool held = false;  // an entry of the store was found
        std::weak_ptr<const TJwlSection> entry;
        JwlSection detached;
        JwlSection get() const { return detached ? detached : entry.lock(); }
        void set(const JwlSection& found);
        void setDetached(JwlSection placeholder);
        // The store let the entry go (it was cleared): resolve again.
        bool stale() const { return resolved && held && entry.expired(); }
    };

    void determine() const;
    void determineBase() const;
    void determineWordClass() const;
    int wordClassFromRelations() const;
    int relationFromKeys() const;
    std::string derivedComponentName(int n) const;
    std::string partnerComponentName(int n) const;
    int componentOfRelation(int relation) const;
    std::string referenceName() const;
    JwlSection findComponent(const std::string& name, std::uint8_t& corrections) const;
    JwlSection self() const { return weak_from_this().lock(); }
    void report(const std::string& message) const;

    TJwlSections* store_;
    char compoundType_ = kNoCompound;

    mutable bool determined_ = false;
    mutable int nesting_ = 0;  // determine() calls running on this entry
    mutable int wordClass_ = 0;
    mutable int classGroup_ = 0;
    mutable int baseRelation_ = base_relation::kNone;
    mutable Link base_;
    mutable std::array<Link, kComponentCount> components_;
    mutable std::array<std::uint8_t, kComponentCount> componentAccents_{};
    mutable Link reference_;
    mutable Link baseVariant_;
    mutable std::shared_ptr<const TVerbSpec> verbSpec_;
    mutable std::shared_ptr<const TDeclSpec> declSpec_;
    mutable bool makingVerbSpec_ = false;
};

// The compound type the entry gets from its name and its keys V, W, B, SC and K1.
char compoundTypeOf(const sections::TSection& entry);

// The name without a final " (qualifier)" and the qualifier alone.
std::string headwordOf(std::string_view name);
std::string qualifierOf(std::string_view name);

}  // namespace nerq::dictionary
