#include "audio/segment_loader.h"

#include <algorithm>
#include <optional>

#include "audio/codec_help.h"
#include "common/text/nerq_error.h"

namespace nerq::audio {
namespace {

// The first part of a coded sound: a few frames, so that the sound reaches the device after
// they are decoded; the rest is decoded while they play.
constexpr std::int64_t kFirstCodedPartBytes = 2048;

char silenceByte(int bits) { return bits == 8 ? char(128) : 0; }

struct LoadResult {
    std::int64_t inputUsed = 0;
    std::int64_t decoded = 0;
    bool decodedSound = false;  // the codec gave sound of its own (not the fallback, not nothing)
};

void switchCodec(const TPlaySeg& seg, std::shared_ptr<TCodec>& codecInUse) {
    if (codecInUse) codecInUse->Close();
    codecInUse = seg.codec;
    if (seg.codec && (!seg.codec->Ready() || !seg.codec->Open())) throw NerqError(CodecHelpText(seg.codec.get()));
}

LoadResult load(TPlaySeg& seg, std::shared_ptr<TCodec>& codecInUse, SoundFileReader& files) {
    if (seg.first) switchCodec(seg, codecInUse);
    std::optional<Bytes> fileBytes = files.read(seg.fileName, seg.fileOffset, seg.length);
    LoadResult result{seg.length, seg.length};
    if (!fileBytes) {
        seg.data = silenceBytes(seg.length, seg.bits);
    } else if (seg.codec) {
        std::int64_t used = std::int64_t(fileBytes->size());
        const bool decoded = seg.codec->Decode(fileBytes->data(), used, seg.first, seg.data, seg.decodedLimit);
        result = {used > 0 ? used : seg.length, std::int64_t(seg.data.size()), decoded && !seg.data.empty()};
    } else {
        // A file cut short while playing: what is missing sounds as silence.
        seg.data = std::move(*fileBytes);
        seg.data.resize(std::size_t(seg.length), silenceByte(seg.bits));
    }
    seg.kind = SegKind::Memory;
    seg.fileName.clear();
    seg.length = std::int64_t(seg.data.size());
    return result;
}

// Loads the first `length` bytes of the queue's front as a segment of their own in front of
// the rest. A quick start is kept only when those bytes gave sound of their own; otherwise
// (a long tag before the first frame, a first part all decoder delay) nothing changes and the
// caller loads a full part, whose first decode starts the codec afresh.
bool loadPartInFront(TPlayQueue& queue, std::shared_ptr<TCodec>& codecInUse, SoundFileReader& files,
                     std::int64_t length, bool quickStart) {
    TPlaySeg& rest = queue.front();
    TPlaySeg part = rest;
    part.length = length;
    const LoadResult loaded = load(part, codecInUse, files);
    if (quickStart && !loaded.decodedSound) return false;
    rest.first = false;
    rest.fileOffset += loaded.inputUsed;
    rest.length -= loaded.inputUsed;
    // Only a limited sound counts down; an unlimited one plays to its end.
    const bool limitUsedUp = rest.codec && rest.decodedLimit > 0 && (rest.decodedLimit -= loaded.decoded) < 1;
    if (limitUsedUp || rest.length <= 0) queue.removeFront();
    queue.pushFront(std::move(part));
    return true;
}

}  // namespace

Bytes silenceBytes(std::int64_t length, int bits) { return Bytes(size_t(length), silenceByte(bits)); }

void loadFrontPart(TPlayQueue& queue, std::shared_ptr<TCodec>& codecInUse, SoundFileReader& files) {
    TPlaySeg& rest = queue.front();
    const bool quickStart = rest.codec && rest.first && rest.length > kFirstCodedPartBytes;
    if (quickStart && loadPartInFront(queue, codecInUse, files, kFirstCodedPartBytes, true)) return;
    if (rest.length <= kMaxBufferBytes) {
        load(rest, codecInUse, files);
        return;
    }
    loadPartInFront(queue, codecInUse, files, kMaxBufferBytes, false);
}

}  // namespace nerq::audio
