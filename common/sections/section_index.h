#pragma once
// The section store's index: 70 buckets of sections, each kept sorted by the key comparison of
// the headers (Cyrillic character set). A section goes into the bucket of the first comparison
// value of its name; positions are global across the buckets in bucket order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/stream/sorted_object_list.h"

namespace nerq::sections {

// One section as the store holds it: the header, CR, then the body lines each ended by CR.
class SectionBlock {
public:
    SectionBlock(std::string_view header, std::string_view body) : headerSize_(header.size()) {
        text_.reserve(header.size() + 1 + body.size());  // held for long: no room to spare
        text_.append(header) += '\r';
        text_ += body;
    }
    std::string_view header() const { return std::string_view(text_).substr(0, headerSize_); }
    std::string_view body() const { return std::string_view(text_).substr(headerSize_ + 1); }

private:
    std::string text_;
    std::size_t headerSize_;
};

class SectionIndex {
public:
    static constexpr int kBucketCount = 70;

    // compareOptions: the key_option bits of the store's full comparison.
    explicit SectionIndex(unsigned compareOptions);
    SectionIndex(const SectionIndex&) = delete;  // the buckets' comparison refers to this index
    SectionIndex& operator=(const SectionIndex&) = delete;

    // The bucket of a name. The keys 0..9, A..Z, А..Я and 0xF0 are buckets 0..68 in this order;
    // any other first value goes to bucket 0 when it is at most "Z", else to bucket 69.
    static int bucketOf(std::string_view name);

    // Inserts after all sections of an equal name, so those keep the file's order.
    void insert(SectionBlock block);
    // Inserts the sections as inserting them one by one in this order would, but sorts each
    // bucket's newcomers once instead of searching and shifting the bucket for each.
    void insertAll(std::vector<std::unique_ptr<SectionBlock>> blocks);
    void clear();
    int size() const { return count_; }

    // The first section of exactly that name (full comparison), or null.
    const SectionBlock* findExact(std::string_view name) const;
    // The sections whose names equal name at the first comparison level (case, marks, ё and a
    // parenthesised homonym suffix ignored), in index order.
    std::vector<const SectionBlock*> levelOneMatches(std::string_view name) const;
    // The section after (before) the place of name in the global order; null at the ends.
    const SectionBlock* after(std::string_view name) const;
    const SectionBlock* before(std::string_view name) const;
    // The section at a global position; null outside 0..size()-1.
    const SectionBlock* at(int position) const;

private:
    using Bucket = stream::TSortedObjectList<SectionBlock>;

    int compare(std::string_view header, std::string_view name) const;
    int bucketStart(int bucket) const;
    const Bucket& bucketOfName(std::string_view name) const { return *buckets_[std::size_t(bucketOf(name))]; }

    std::vector<std::unique_ptr<Bucket>> buckets_;
    unsigned options_;
    int count_ = 0;
};

}  // namespace nerq::sections
