#pragma once
// The lexicon store: a large section file (one section per entry) read a block at a time, with
// a user dictionary and temporary sections on top. The index holds one entry per block (its
// byte range and the name of its first section); a block's sections are read the first time a
// name in it is looked up. The file's sections must be sorted by the full comparison; a block
// whose names leave their place in that order is refused with a message when it is read.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sections/sections00.h"
#include "lang/lexicon/lexicon_file.h"
#include "lang/lexicon/section_list.h"

namespace nerq::lexicon {

struct NameComparisons {
    NameCompare full;      // the order of the sections, ties only between equal names
    NameCompare tolerant;  // 0 for names equal at the first level (marks, case, ё, qualifier ignored)
};

// The comparisons of Russian headwords (CP1251) through the multi-level key comparison.
NameComparisons russianComparisons();

using ConstSection = std::shared_ptr<const TLexSection>;

class TLexSections : public sections::TSections00 {
public:
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    explicit TLexSections(NameComparisons comparisons = russianComparisons());
    ~TLexSections() override;

    // Opens the lexicon file and builds the block index; raises NerqError when it cannot be read.
    void open(const std::string& path, std::size_t blockBytes = kBlockBytes);
    // The user dictionary's file; loaded now and again whenever it changes (see refresh).
    void setUserDictionary(const std::string& path);
    // Loads the user dictionary again when its file changed; true when it did.
    bool refresh();
    // Run before every load of the user dictionary.
    void setReloadCallback(std::function<void()> callback) { onReload_ = std::move(callback); }
    // The consistency messages of the last user-dictionary load, one per problem.
    const std::vector<std::string>& messages() const { return messages_; }

    std::unique_ptr<sections::TSection> createSection(std::string name, std::string body) const override;
    std::shared_ptr<const sections::TSection> findSection(std::string_view name) override { return find(name); }

    // The section of exactly that name: the user dictionary's wins, a user deletion gives null.
    ConstSection find(std::string_view name);
    // The visible sections equal to name at the first level: the file's, then the user's.
    std::vector<ConstSection> collect(std::string_view name);
    // The entry a name with an optional qualifier in parentheses denotes, or null.
    ConstSection pick(std::string_view name);
    // The visible section answering the search mode for the name, or null.
    ConstSection neighbour(std::string_view name, SearchMode mode, bool withUser = true);
    ConstSection first() { return neighbour("", SearchMode::FirstGreater); }

    struct DuplicatePair {
        ConstSection first;
        ConstSection second;
        int kind = 0;  // see duplicate_pair.h
    };
    // The first two visible entries that look like one headword entered twice, among the user
    // dictionary's and the loaded blocks' entries; nothing when there are none.
    std::optional<DuplicatePair> findPair();
    std::string sectionAfter(std::string_view name) override;
    std::string sectionBefore(std::string_view name) override;

    // Iteration over every section: the user dictionary's, then each block's in order.
    bool top() override;
    bool nextPosition() override;
    ConstSection current() const;

    // The new temporary section.
    ConstSection addTemporary(std::string name, std::string body);
    void removeTemporary(std::string_view name);
    void addUserSection(std::string name, std::string body);

    // 0: loaded blocks are freed; 1: their flags are recomputed; other values keep them.
    void setClearMode(int mode) { clearMode_ = mode; }
    virtual void clear();

    int blockCount() const { return int(blocks_.size()); }
    int loadedBlockCount() const;
    int loadedSectionCount() const { return loadedSections_; }

protected:
    // Every section the store reads or is given is made here; a derived store makes its own kind.
    virtual LexSectionPtr makeSection(std::string name, std::string body, bool user);

private:
    struct Block {
        ByteRange range;
        std::string key;                        // the name of its first section
        std::unique_ptr<SectionList> sections;  // null until loaded
    };
    struct BlockSpan {
        int first = -1;  // the blocks that may hold a name equal at the first level; -1: none
        int last = -1;
    };

    BlockSpan blocksOf(std::string_view name) const;
    SectionList& load(int block);
    void clearBlocks();
    void loadUserDictionary();
    void applyUserSection(const LexSectionPtr& section, const std::string& fileName);
    LexSectionPtr mainEntry(std::string_view name);
    ConstSection neighbourInBlocks(std::string_view name, SearchMode mode);
    int compareFull(std::string_view a, std::string_view b) const { return comparisons_.full(a, b); }

    NameComparisons comparisons_;
    std::unique_ptr<LexiconFile> file_;
    std::vector<Block> blocks_;
    SectionList user_;
    SectionList temporary_;
    std::string userPath_;
    std::optional<std::pair<std::int64_t, std::int64_t>> userStamp_;  // modification time (ns) and size
    bool loadingUser_ = false;
    std::function<void()> onReload_;
    std::vector<std::string> messages_;
    int loadedSections_ = 0;
    int clearMode_ = 0;
    int cursorBlock_ = -1;  // -1: the user dictionary
    int cursorPos_ = -1;
};

}  // namespace nerq::lexicon
