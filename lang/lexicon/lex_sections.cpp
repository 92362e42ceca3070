/*
 * Implements the block-indexed lexicon store. open reads only the first header of each block to
 * build an index ordered by the tolerant comparison. blocksOf binary-searches that index for the
 * blocks that may hold a name, and load reads such a block on first use, checking that its names
 * keep their place. find, collect and neighbour combine block sections with the user dictionary
 * and temporary sections, and top, nextPosition and current walk the user dictionary and then
 * every block.
 */
#include "lang/lexicon/lex_sections.h"

#include <sys/stat.h>

#include <algorithm>

#include "common/text/codepage.h"
#include "common/text/key_charset.h"
#include "common/text/key_compare.h"
#include "common/text/nerq_error.h"
#include "lang/lexicon/lexicon_reader.h"

namespace nerq::lexicon {

// Both comparisons use the Cyrillic charset on both sides; tolerant adds the primary-only and
// gloss-ends-key options, while full uses none.
NameComparisons russianComparisons() {
    using text::kCyrillicCharset;
    return {
        [](std::string_view a, std::string_view b) { return text::compareKeys(a, b, kCyrillicCharset, 0, kCyrillicCharset); },
        [](std::string_view a, std::string_view b) {
            return text::compareKeys(a, b, kCyrillicCharset, text::key_option::kPrimaryOnly | text::key_option::kGlossEndsKey,
                                     kCyrillicCharset);
        },
    };
}

namespace {

// A look-up searches only the block whose names span the one asked for: in a file out of order
// it would miss entries without a word.
[[noreturn]] void unsorted(const std::string& path, const std::string& before, const std::string& after) {
    throw NerqError(text::de("Wörterbuchdatei nicht sortiert: ") + before + text::de(" steht vor ") + after + "\r" + path);
}

}  // namespace

// user_ and temporary_ keep the address of comparisons_.full; comparisons_ is declared before
// them, so it is built first.
TLexSections::TLexSections(NameComparisons comparisons)
    : comparisons_(std::move(comparisons)), user_(&comparisons_.full), temporary_(&comparisons_.full) {}

TLexSections::~TLexSections() = default;

// Nothing is replaced until the whole index is built and checked, so a throw leaves the previous
// file and blocks in place.
void TLexSections::open(const std::string& path, std::size_t blockBytes) {
    auto file = std::make_unique<LexiconFile>(path);
    std::vector<Block> blocks;
    // The first header of each block is its key; a block with no section is left out.
    constexpr std::int64_t kHeaderRoom = 4096;
    for (const ByteRange range : file->blocks(blockBytes)) {
        // Only up to 4096 bytes of each block are read, enough to get its first header, not the
        // whole block.
        const std::string head = file->read({range.begin, std::min(range.end, range.begin + kHeaderRoom)});
        LexiconReader reader(head, path);
        LexiconText first;
        if (reader.next(first)) blocks.push_back({range, std::move(first.name), nullptr});
    }
    // Keys may be tolerantly equal but never decrease; the binary search in blocksOf depends on
    // this.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        if (comparisons_.tolerant(blocks[i - 1].key, blocks[i].key) > 0) unsorted(path, blocks[i - 1].key, blocks[i].key);
    file_ = std::move(file);
    blocks_ = std::move(blocks);
    loadedSections_ = 0;
    cursorBlock_ = -1;
    cursorPos_ = -1;
}

std::unique_ptr<sections::TSection> TLexSections::createSection(std::string name, std::string body) const {
    return std::make_unique<TLexSection>(this, std::move(name), std::move(body));
}

LexSectionPtr TLexSections::makeSection(std::string name, std::string body, bool user) {
    return std::make_shared<TLexSection>(this, std::move(name), std::move(body), user);
}

TLexSections::BlockSpan TLexSections::blocksOf(std::string_view name) const {
    const auto keyNotGreater = [&](const Block& b) { return comparisons_.tolerant(b.key, name) <= 0; };
    // partition_point finds the first block whose key is greater, and last is the one before it.
    // Example: keys ель, кот, мост and name лес give last = 1.
    const int last = int(std::partition_point(blocks_.begin(), blocks_.end(), keyNotGreater) - blocks_.begin()) - 1;
    // A name before the first key gives the empty span -1..-1, which the callers' b >= 0 tests
    // skip.
    if (last < 0) return {};
    // Names equal at the first level may run across block boundaries: back to the last block
    // whose key sorts before the name.
    int first = last;
    while (first > 0 && comparisons_.tolerant(blocks_[std::size_t(first)].key, name) == 0) --first;
    return {first, last};
}

SectionList& TLexSections::load(int block) {
    Block& b = blocks_[std::size_t(block)];
    // A block is read at most once; later calls reuse its list until clearBlocks frees it.
    if (b.sections) return *b.sections;
    auto list = std::make_unique<SectionList>(&comparisons_.full);
    const std::string bytes = file_->read(b.range);
    LexiconReader reader(bytes, file_->path());
    LexiconText text;
    const std::string* nextKey = std::size_t(block) + 1 < blocks_.size() ? &blocks_[std::size_t(block) + 1].key : nullptr;
    while (reader.next(text)) {
        // Each name must lie tolerantly between this block's key and the next one's; inside those
        // bounds the order is not checked.
        if (comparisons_.tolerant(text.name, b.key) < 0) unsorted(file_->path(), b.key, text.name);
        if (nextKey && comparisons_.tolerant(text.name, *nextKey) > 0) unsorted(file_->path(), text.name, *nextKey);
        LexSectionPtr section = makeSection(std::move(text.name), std::move(text.body), false);
        // A file section whose exact name the user dictionary already holds is hidden and left out
        // of loadedSections_.
        if (user_.search(section->header(), SearchMode::Exact) >= 0)
            section->hide();
        else
            ++loadedSections_;
        list->insert(std::move(section));
    }
    b.sections = std::move(list);
    return *b.sections;
}

int TLexSections::loadedBlockCount() const {
    return int(std::count_if(blocks_.begin(), blocks_.end(), [](const Block& b) { return b.sections != nullptr; }));
}

// Returns the first exact match across the span's blocks, loading them in order; a hidden section
// is returned too.
LexSectionPtr TLexSections::mainEntry(std::string_view name) {
    const BlockSpan span = blocksOf(name);
    for (int b = span.first; b >= 0 && b <= span.last; ++b) {
        const SectionList& list = load(b);
        const int i = list.search(name, SearchMode::Exact);
        if (i >= 0) return list[i];
    }
    return nullptr;
}

ConstSection TLexSections::find(std::string_view name) {
    ConstSection found = mainEntry(name);
    // The temporary list is asked only when the file has no such name, so a file entry shadows a
    // temporary one.
    if (!found) {
        const int i = temporary_.search(name, SearchMode::Exact);
        if (i >= 0) found = temporary_[i];
    }
    const int u = user_.search(name, SearchMode::Exact);
    if (u < 0) return found;
    // A user section whose body starts with '*' is a deletion: it hides any file or temporary
    // section of that name.
    if (user_[u]->body().starts_with('*')) return nullptr;
    return user_[u];
}

namespace {

// True when some line of the body is just '+'; body lines end with '\r'.
bool hasPlusLine(const std::string& body) { return body.starts_with("+\r") || body.find("\r+\r") != std::string::npos; }

}  // namespace

std::vector<ConstSection> TLexSections::collect(std::string_view name) {
    std::vector<ConstSection> found;
    const auto take = [&](const LexSectionPtr& s) {
        if (s->hidden() || comparisons_.tolerant(s->header(), name) != 0) return;
        // Sections come from the blocks before the user dictionary, so a later section with a '+'
        // line replaces every earlier one with exactly its header.
        if (hasPlusLine(s->body()))
            std::erase_if(found, [&](const ConstSection& f) { return f->header() == s->header(); });
        found.push_back(s);
    };
    const BlockSpan span = blocksOf(name);
    for (int b = span.first; b >= 0 && b <= span.last; ++b)
        for (const LexSectionPtr& s : load(b)) take(s);
    for (const LexSectionPtr& s : user_) take(s);
    return found;
}

ConstSection TLexSections::neighbourInBlocks(std::string_view name, SearchMode mode) {
    const BlockSpan span = blocksOf(name);
    const bool backwards = mode == SearchMode::LastNotGreater || mode == SearchMode::LastLess;
    if (mode == SearchMode::Exact) {
        for (int b = span.first; b >= 0 && b <= span.last; ++b) {
            const SectionList& list = load(b);
            const int i = list.searchVisible(name, mode);
            if (i >= 0) return list[i];
        }
        return nullptr;
    }
    // With no block at or before the name, nothing precedes it; a forward search instead starts at
    // block 0.
    if (span.last < 0 && backwards) return nullptr;
    // Backward searches walk down from the span's last block and forward ones walk up from its
    // first, loading blocks until one has a visible answer.
    for (int b = backwards ? span.last : std::max(span.first, 0); b >= 0 && b < blockCount(); b += backwards ? -1 : 1) {
        const SectionList& list = load(b);
        const int i = list.searchVisible(name, mode);
        if (i >= 0) return list[i];
    }
    return nullptr;
}

ConstSection TLexSections::neighbour(std::string_view name, SearchMode mode, bool withUser) {
    ConstSection fromUser;
    if (withUser) {
        const int i = user_.searchVisible(name, mode);
        if (i >= 0) fromUser = user_[i];
        const bool exactWins = mode == SearchMode::Exact || mode == SearchMode::LastNotGreater || mode == SearchMode::FirstNotLess;
        if (fromUser && exactWins && compareFull(fromUser->header(), name) == 0) return fromUser;
    }
    const ConstSection fromBlocks = neighbourInBlocks(name, mode);
    if (!fromUser || mode == SearchMode::Exact) return fromBlocks;
    if (!fromBlocks) return fromUser;
    const int order = compareFull(fromUser->header(), fromBlocks->header());
    const bool backwards = mode == SearchMode::LastNotGreater || mode == SearchMode::LastLess;
    // Otherwise the closer of the two wins. Example: after лес the blocks give мост and the user
    // dictionary gives мак, and мак sorts first.
    return (backwards ? order > 0 : order < 0) ? fromUser : fromBlocks;
}

std::string TLexSections::sectionAfter(std::string_view name) {
    const ConstSection next = neighbour(name, SearchMode::FirstGreater);
    return next ? next->header() : std::string();
}

std::string TLexSections::sectionBefore(std::string_view name) {
    const ConstSection previous = neighbour(name, SearchMode::LastLess);
    return previous ? previous->header() : std::string();
}

// Iteration starts in the user dictionary when it has sections; otherwise it starts at block 0,
// which is loaded here.
bool TLexSections::top() {
    cursorBlock_ = -1;
    cursorPos_ = 0;
    if (!user_.empty()) return true;
    cursorBlock_ = 0;
    return !blocks_.empty() && load(0).size() > 0;
}

bool TLexSections::nextPosition() {
    ++cursorPos_;
    if (cursorBlock_ == -1 && cursorPos_ < user_.size()) return true;
    if (cursorBlock_ == -1) {
        cursorBlock_ = 0;
        cursorPos_ = 0;
    }
    // Moves past exhausted blocks, loading each on the way; hidden sections are not skipped.
    while (cursorBlock_ < blockCount() && cursorPos_ >= load(cursorBlock_).size()) {
        ++cursorBlock_;
        cursorPos_ = 0;
    }
    return cursorBlock_ < blockCount();
}

ConstSection TLexSections::current() const {
    if (cursorBlock_ == -1) return cursorPos_ >= 0 && cursorPos_ < user_.size() ? user_[cursorPos_] : nullptr;
    if (cursorBlock_ < 0 || cursorBlock_ >= blockCount()) return nullptr;
    const auto& list = blocks_[std::size_t(cursorBlock_)].sections;
    return list && cursorPos_ < list->size() ? (*list)[cursorPos_] : nullptr;
}

ConstSection TLexSections::addTemporary(std::string name, std::string body) {
    LexSectionPtr section = makeSection(std::move(name), std::move(body), false);
    temporary_.insert(section);
    return section;
}

void TLexSections::removeTemporary(std::string_view name) {
    const int i = temporary_.search(name, SearchMode::Exact);
    if (i >= 0) temporary_.erase(i);
}

void TLexSections::addUserSection(std::string name, std::string body) {
    user_.insert(makeSection(std::move(name), std::move(body), true));
}

void TLexSections::clearBlocks() {
    for (Block& b : blocks_) {
        if (!b.sections) continue;
        // Mode 0 frees the lists. Mode 1 keeps them but re-derives hidden from each body, which
        // lifts a hide set because of the user dictionary.
        if (clearMode_ == 0) b.sections.reset();
        else if (clearMode_ == 1)
            for (const LexSectionPtr& s : *b.sections) s->recomputeFlags();
    }
    if (clearMode_ == 0) loadedSections_ = 0;
}

void TLexSections::clear() {
    clearBlocks();
    user_.clear();
    temporary_.clear();
    cursorBlock_ = -1;
    cursorPos_ = -1;
}

}  // namespace nerq::lexicon
