#include "audio/segment_loader.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "audio/codec_help.h"
#include "common/stream/regular_file.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

struct LoadResult {
    std::int64_t inputUsed = 0;
    std::int64_t decoded = 0;
};

// Reads up to `length` bytes at `offset`; nothing when the file cannot be opened.
std::optional<Bytes> readPart(const std::string& fileName, std::int64_t offset, std::int64_t length) {
    int error = 0;
    const int fd = stream::openRegularFile(fileName, error);
    if (fd < 0) return std::nullopt;
    Bytes data(static_cast<size_t>(length));
    std::int64_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, data.data() + got, size_t(length - got), off_t(offset + got));
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    data.resize(size_t(got));
    return data;
}

void switchCodec(const TPlaySeg& seg, std::shared_ptr<TCodec>& codecInUse) {
    if (codecInUse) codecInUse->Close();
    codecInUse = seg.codec;
    if (seg.codec && (!seg.codec->Ready() || !seg.codec->Open())) throw NerqError(CodecHelpText(seg.codec.get()));
}

LoadResult load(TPlaySeg& seg, std::shared_ptr<TCodec>& codecInUse) {
    if (seg.first) switchCodec(seg, codecInUse);
    std::optional<Bytes> fileBytes = readPart(seg.fileName, seg.fileOffset, seg.length);
    LoadResult result{seg.length, seg.length};
    if (!fileBytes) {
        seg.data = silenceBytes(seg.length, seg.bits);
    } else if (seg.codec) {
        std::int64_t used = std::int64_t(fileBytes->size());
        seg.codec->Decode(fileBytes->data(), used, seg.first, seg.data, seg.decodedLimit);
        result = {used > 0 ? used : seg.length, std::int64_t(seg.data.size())};
    } else {
        // A file cut short while playing: what is missing sounds as silence.
        seg.data = silenceBytes(seg.length, seg.bits);
        std::copy(fileBytes->begin(), fileBytes->end(), seg.data.begin());
    }
    seg.kind = SegKind::Memory;
    seg.fileName.clear();
    seg.length = std::int64_t(seg.data.size());
    return result;
}

}  // namespace

Bytes silenceBytes(std::int64_t length, int bits) { return Bytes(size_t(length), bits == 8 ? char(128) : 0); }

void loadFrontPart(TPlayQueue& queue, std::shared_ptr<TCodec>& codecInUse) {
    TPlaySeg& rest = queue.front();
    if (rest.length <= kMaxBufferBytes) {
        load(rest, codecInUse);
        return;
    }
    TPlaySeg part = rest;
    part.length = kMaxBufferBytes;
    const LoadResult loaded = load(part, codecInUse);
    rest.first = false;
    rest.fileOffset += loaded.inputUsed;
    rest.length -= loaded.inputUsed;
    // Only a limited sound counts down; an unlimited one plays to its end.
    const bool limitUsedUp = rest.codec && rest.decodedLimit > 0 && (rest.decodedLimit -= loaded.decoded) < 1;
    if (limitUsedUp || rest.length <= 0) queue.removeFront();
    queue.pushFront(std::move(part));
}

}  // namespace nerq::audio
