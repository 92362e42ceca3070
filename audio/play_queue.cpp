/*
 * A segment removed from the front hands its non-empty buffer to the handover callback when it
 * carries a user object; otherwise the buffer goes with the segment.
 */
#include "audio/play_queue.h"

namespace nerq::audio {

TPlaySeg TPlayQueue::takeFront() {
    TPlaySeg seg = std::move(segments_.front());
    segments_.pop_front();
    return seg;
}

void TPlayQueue::removeFront() {
    TPlaySeg seg = takeFront();
    if (seg.userData.UserData && !seg.data.empty() && handOver_) handOver_(std::move(seg.data), seg.userData.UserData);
}

void TPlayQueue::clear() {
    while (!segments_.empty()) removeFront();
}

}  // namespace nerq::audio
