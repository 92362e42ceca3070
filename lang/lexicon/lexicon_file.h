#pragma once
// The lexicon's section file on disk, read by byte ranges so that a large dictionary is never
// held whole. A file whose first byte is "Z" is stored position-keyed (each byte XOR the low
// 8 bits of its offset + 1; the "Z" is the stored form of "[").
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nerq::lexicon {

struct ByteRange {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

class LexiconFile {
public:
    // Raises NerqError naming the file and the reason when it cannot be opened.
    explicit LexiconFile(std::string path);
    ~LexiconFile();
    LexiconFile(const LexiconFile&) = delete;
    LexiconFile& operator=(const LexiconFile&) = delete;

    const std::string& path() const { return path_; }
    std::int64_t size() const { return size_; }

    // The plain bytes of a range; raises NerqError when the file can no longer be read.
    std::string read(ByteRange range) const;

    // The blocks of the file: runs of lines each ended by a line beginning with "_". A block that
    // grows beyond maxBytes is cut before its next header line, so that a file without "_" lines
    // is still read a piece at a time.
    std::vector<ByteRange> blocks(std::size_t maxBytes) const;

private:
    std::string path_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    bool keyed_ = false;
};

}  // namespace nerq::lexicon
