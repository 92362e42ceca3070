#pragma once
// Loading the file part at the head of the wave output's queue: split at the buffer size, read,
// and decoded through the sound's codec.
#include <memory>

#include "audio/play_queue.h"
#include "audio/sound_file_reader.h"

namespace nerq::audio {

// The largest buffer handed to the device, and the largest file part read at once.
constexpr std::int64_t kMaxBufferBytes = 0x12000;

// Makes the queue's first segment, a file part, a ready buffer. The first part of a coded
// sound is a few frames only, so that playing starts as soon as they are decoded (unless they
// give no sound of their own). A longer part is split: its
// first kMaxBufferBytes are loaded as a segment of their own in front, and the rest goes on
// from the file bytes used, as a later part of the same sound whose decoded limit is lowered by
// what was decoded (and which is dropped when that limit is used up). A file that cannot be read
// gives silence. At the first part of a sound the codec in use is closed and replaced by the
// sound's; a codec that is not ready or cannot open raises NerqError with the codec help text.
void loadFrontPart(TPlayQueue& queue, std::shared_ptr<TCodec>& codecInUse, SoundFileReader& files);

// Fills a silence of the segment's length: 128 for 8-bit, 0 for 16-bit sound.
Bytes silenceBytes(std::int64_t length, int bits);

}  // namespace nerq::audio
