/*
 * Keeps sections in 70 buckets, each sorted by the store's full key comparison of headers.
 * bucketOf picks the bucket from a name's first primary comparison value. at, after and before add
 * the sizes of earlier buckets to turn an index within a bucket into a global position. insertAll
 * groups the blocks by bucket, sorts each group once with an order that agrees with the full
 * comparison, and hands it to the bucket in one addSorted call.
 */
#include "common/sections/section_index.h"

#include <algorithm>

#include "common/sections/leading_values.h"
#include "common/text/key_charset.h"
#include "common/text/key_compare.h"
#include "common/text/key_reader.h"

namespace nerq::sections {
namespace {

using stream::SearchMode;

constexpr int kCyrillic = text::kCyrillicCharset;
// The first-level comparison used by levelOneMatches, fixed whatever options the store was given.
constexpr unsigned kLevelOne = text::key_option::kPrimaryOnly | text::key_option::kGlossEndsKey;

int levelOneCompare(std::string_view header, std::string_view name) {
    return text::compareKeys(header, name, kCyrillic, kLevelOne, kCyrillic);
}

// A section on its way into its bucket.
struct Arrival {
    std::uint64_t leading;
    std::unique_ptr<SectionBlock> block;
};

}  // namespace

SectionIndex::SectionIndex(unsigned compareOptions) : options_(compareOptions) {
    for (int i = 0; i < kBucketCount; ++i)
        buckets_.push_back(std::make_unique<Bucket>([this](const SectionBlock& a, const SectionBlock& b) {
            return compare(a.header(), b.header());
        }));
}

int SectionIndex::bucketOf(std::string_view name) {
    const int value = text::PrimaryReader(name, kCyrillic).next();
    // For example, 'C' gives 10 + 2 = 12, and 0xC1 gives 36 + 1 = 37.
    if (value >= '0' && value <= '9') return value - '0';
    if (value >= 'A' && value <= 'Z') return 10 + value - 'A';
    if (value >= 0xC0 && value <= 0xDF) return 36 + value - 0xC0;
    if (value == 0xF0) return 68;
    // Values below "0", and those between the ranges up to "Z", share bucket 0 with the digit 0.
    return value <= 'Z' ? 0 : 69;
}

int SectionIndex::compare(std::string_view header, std::string_view name) const {
    return text::compareKeys(header, name, kCyrillic, options_, kCyrillic);
}

void SectionIndex::insert(SectionBlock block) {
    const int bucket = bucketOf(block.header());
    buckets_[std::size_t(bucket)]->add(std::make_unique<SectionBlock>(std::move(block)));
    ++count_;
}

void SectionIndex::insertAll(std::vector<std::unique_ptr<SectionBlock>> blocks) {
    std::vector<std::vector<Arrival>> arrivals(kBucketCount);
    for (auto& block : blocks) {
        const auto bucket = std::size_t(bucketOf(block->header()));
        arrivals[bucket].push_back(Arrival{leadingValues(block->header(), options_), std::move(block)});
    }
    // Swapping with an empty vector frees the storage of the emptied pointer vector now.
    std::vector<std::unique_ptr<SectionBlock>>().swap(blocks);
    // A stable sort gives the order of one insert after another; the packed values decide only
    // where the full comparison would answer the same.
    const auto before = [this](const Arrival& a, const Arrival& b) {
        if (a.leading != b.leading) return a.leading < b.leading;
        return compare(a.block->header(), b.block->header()) < 0;
    };
    for (std::size_t bucket = 0; bucket < arrivals.size(); ++bucket) {
        std::vector<Arrival> newcomers = std::move(arrivals[bucket]);
        std::stable_sort(newcomers.begin(), newcomers.end(), before);
        std::vector<std::unique_ptr<SectionBlock>> sorted;
        sorted.reserve(newcomers.size());
        for (Arrival& arrival : newcomers) sorted.push_back(std::move(arrival.block));
        count_ += int(sorted.size());
        buckets_[bucket]->addSorted(std::move(sorted));
    }
}

void SectionIndex::clear() {
    for (auto& bucket : buckets_) bucket->clear();
    count_ = 0;
}

const SectionBlock* SectionIndex::findExact(std::string_view name) const {
    const Bucket& bucket = bucketOfName(name);
    const int found = bucket.searchBy([&](const SectionBlock& item) { return compare(item.header(), name); },
                                      SearchMode::Exact);
    return found < 0 ? nullptr : &bucket[found];
}

std::vector<const SectionBlock*> SectionIndex::levelOneMatches(std::string_view name) const {
    const Bucket& bucket = bucketOfName(name);
    const auto versusName = [&](const SectionBlock& item) { return levelOneCompare(item.header(), name); };
    std::vector<const SectionBlock*> matches;
    const int first = bucket.searchBy(versusName, SearchMode::FirstNotLess);
    // Starting at the first header not below name at level one, the loop collects consecutive
    // headers equal at that level. It stops at the first unequal header or at the bucket's end,
    // and at once when the search gave a negative index.
    for (int i = first; i >= 0 && i < bucket.size() && versusName(bucket[i]) == 0; ++i)
        matches.push_back(&bucket[i]);
    return matches;
}

int SectionIndex::bucketStart(int bucket) const {
    int start = 0;
    // Sums the sizes of all earlier buckets, so every after or before call reads up to 69 bucket
    // sizes.
    for (int i = 0; i < bucket; ++i) start += buckets_[std::size_t(i)]->size();
    return start;
}

const SectionBlock* SectionIndex::after(std::string_view name) const {
    const int bucket = bucketOf(name);
    const Bucket& list = *buckets_[std::size_t(bucket)];
    const int greater = list.searchBy([&](const SectionBlock& item) { return compare(item.header(), name); },
                                      SearchMode::FirstGreater);
    // When no header is greater, the position just past the bucket's last section is used, and
    // at() maps it to the next non-empty bucket's first section or to null; bucket 2 starting at
    // 10 with 4 sections gives 14.
    return at(bucketStart(bucket) + (greater < 0 ? list.size() : greater));
}

const SectionBlock* SectionIndex::before(std::string_view name) const {
    const int bucket = bucketOf(name);
    const int less = buckets_[std::size_t(bucket)]->searchBy(
        [&](const SectionBlock& item) { return compare(item.header(), name); }, SearchMode::LastLess);
    // If the search gives -1, the position is one before the bucket's start: the last section of
    // the earlier buckets, or null when the bucket starts at 0.
    return at(bucketStart(bucket) + less);
}

const SectionBlock* SectionIndex::at(int position) const {
    if (position < 0) return nullptr;
    for (const auto& bucket : buckets_) {
        // Subtracting each skipped bucket's size turns the global position into an index within
        // the bucket that holds it.
        if (position < bucket->size()) return &(*bucket)[position];
        position -= bucket->size();
    }
    return nullptr;
}

}  // namespace nerq::sections
