/*
 * Implements queuing and feeding for the wave output. The Add methods build a TPlaySeg,
 * queueSegment refuses unplayable or empty ones, and PlaySegment runs playFront until the queue
 * waits. With no buffer out, playFront reopens the device in the head's format; otherwise it sends
 * the head while at most one buffer is out and the format matches. sendFront prepares the head,
 * keeps its bytes in buffers_ until the device reports them done, and writes them. The WAV build
 * appends at queue time in twBuildWavFile and at send time in twBuildWavFileD.
 */
#include "audio/waver.h"

#include "audio/segment_loader.h"
#include "common/env/message_box.h"
#include "common/env/os_code.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"

namespace nerq::audio {

TWaver::TWaver(loop::EventLoop& loop, WaveDevice& device)
    : loop_(loop), device_(device), queue_([this](Bytes data, const UserObject& userData) {
          if (OnPlayDone) OnPlayDone(std::move(data), count_, userData);
      }) {}

TWaver::~TWaver() {
    if (open_) Stop();
    // Stop returns early when the device refuses its reset and leaves open_ set, so the device is
    // closed directly here.
    if (open_) device_.close();
    // Posted deliveries hold only a weak pointer to alive_, so they do nothing once it is reset.
    alive_.reset();
}

bool TWaver::AddSegment(int bits, int channels, int tag, std::shared_ptr<TCodec> codec, std::int64_t decodedLimit,
                        std::int64_t length, std::int64_t fileOffset, const std::string& fileName,
                        std::uint32_t rate) {
    TPlaySeg seg;
    seg.bits = bits;
    seg.channels = channels;
    seg.rate = rate;
    seg.kind = SegKind::FilePart;
    seg.fileOffset = fileOffset;
    seg.fileName = fileName;
    seg.length = length;
    seg.codec = std::move(codec);
    seg.decodedLimit = decodedLimit;
    seg.tag = tag;
    seg.userData.tag = tag;
    // This repeats queueSegment's test, so a segment that will be refused is never written into
    // the file either.
    if (playMode_ == TPlayMode::twBuildWavFile && isPlayableFormat(seg.format()) && length > 0) appendFileBytes(seg);
    return queueSegment(std::move(seg)) && PlaySegment();
}

bool TWaver::AddSilence(int milliseconds, int tag) {
    // queueSilence may refuse the segment, for example at 0 ms, so a change in queue size shows
    // whether anything was queued.
    const std::size_t before = queue_.size();
    queueSilence(milliseconds, tag);
    if (queue_.size() > before && playMode_ == TPlayMode::twBuildWavFile) {
        const TPlaySeg& silence = queue_.back();
        noteBuilt(builder_.appendSilence(std::uint64_t(silence.length), silence.bits));
    }
    return queue_.size() > before && PlaySegment();
}

void TWaver::queueSilence(int milliseconds, int tag) {
    TPlaySeg seg;
    if (!queue_.empty()) {
        // The silence takes the format of the last queued segment. With an empty queue, only the
        // rate is set here, from the current format.
        seg.bits = queue_.back().bits;
        seg.channels = queue_.back().channels;
        seg.rate = queue_.back().rate;
    } else {
        seg.rate = format_.rate;
    }
    seg.kind = SegKind::Silence;
    // Dividing by 1000 before multiplying keeps whole sample frames, so the length is a multiple
    // of the block size. For 100 ms at 22050 Hz, 16-bit mono: 2205 frames × 2 × 1 = 4410 bytes.
    seg.length = std::int64_t(milliseconds) * seg.rate / 1000 * (seg.bits / 8) * seg.channels;
    seg.tag = tag;
    seg.userData.tag = tag;
    queueSegment(std::move(seg));
}

bool TWaver::AddBuffer(int bits, int channels, std::shared_ptr<TCodec> codec, UserObject userData,
                       std::int64_t decodedLimit, Bytes data, std::uint32_t rate) {
    TPlaySeg seg;
    seg.bits = bits;
    seg.channels = channels;
    seg.rate = rate;
    seg.kind = SegKind::Memory;
    // An empty buffer has length 0, which queueSegment refuses.
    seg.length = std::int64_t(data.size());
    seg.data = std::move(data);
    seg.codec = std::move(codec);
    seg.userData.UserData = std::move(userData);
    seg.decodedLimit = decodedLimit;
    return queueSegment(std::move(seg)) && PlaySegment();
}

bool TWaver::QueuePreparedSegment(const TPlaySeg& seg) {
    if (!queueSegment(seg)) return false;
    // The trailing 100 ms silence, tagged 0, is queued only when env::operatingSystemCode() is
    // above 6.
    if (env::operatingSystemCode() > 6) queueSilence(100, 0);
    return PlaySegment();
}

// A segment the device cannot play, or one without sound, is not queued: a wrong rate from a
// damaged entry must not disable the device for good.
bool TWaver::queueSegment(TPlaySeg seg) {
    if (!isPlayableFormat(seg.format()) || seg.length <= 0) return false;
    queue_.pushBack(std::move(seg));
    return true;
}

bool TWaver::PlaySegment() {
    try {
        // playFront stops either to wait for the device (buffers are out) or because the device
        // cannot be opened (none are).
        while (!queue_.empty())
            if (!playFront()) return count_ > 0;
        return true;
    } catch (const std::exception& error) {
        // Any exception while feeding, for example from loading a file part, stops everything.
        // Clearing openPending_ keeps a late Open event from calling OnOpen.
        env::messageBox(std::string("TWaver.PlaySegment: ") + error.what());
        Stop();
        openPending_ = false;
        return false;
    }
}

// One step of feeding the device; false when the queue has to wait.
bool TWaver::playFront() {
    TPlaySeg& head = queue_.front();
    if (count_ == 0) {
        // With no buffer out, the device may still be open in the old format, so it is closed
        // without a report and reopened in the head's format.
        if (open_) closeDevice(false);
        format_ = head.format();
        openPending_ = true;
        if (OpenWaveOut(true) != kDeviceOk) {
            env::messageBox(text::de("OpenWaveOut: zurzeit ist kein Wiedergabegerät verfügbar"));
            // Dropping the queue ends the PlaySegment loop; count_ is 0, so PlaySegment returns
            // false.
            dropQueue();
            return false;
        }
        // The tag is read first because sendFront takes the head out of the queue.
        const int tag = head.tag;
        sendFront();
        lastTag_ = tag;
        if (OnSegPlayStart) OnSegPlayStart(tag);
        return true;
    }
    // A second buffer goes out only while exactly one is out, the device is open and the format is
    // unchanged.
    if (count_ <= 1 && open_ && head.format() == format_) {
        sendFront();
        return true;
    }
    // Two buffers out, or a new format waiting for the device to run empty: load ahead.
    if (head.kind == SegKind::FilePart) loadFrontPart(queue_, codecInUse_, soundFiles_);
    return false;
}

void TWaver::prepareFront() {
    TPlaySeg& head = queue_.front();
    if (head.kind == SegKind::FilePart) {
        loadFrontPart(queue_, codecInUse_, soundFiles_);
    } else if (head.kind == SegKind::Silence) {
        // A silence longer than kMaxBufferBytes is split: a piece of exactly that size goes in
        // front, and the rest stays behind to be split again on later sends.
        if (head.length > kMaxBufferBytes) {
            TPlaySeg piece = head;
            piece.length = kMaxBufferBytes;
            head.length -= kMaxBufferBytes;
            queue_.pushFront(std::move(piece));
        }
        TPlaySeg& silence = queue_.front();
        silence.data = silenceBytes(silence.length, silence.bits);
        // Marked as Memory so it travels like any buffer from here on.
        silence.kind = SegKind::Memory;
    }
}

void TWaver::sendFront() {
    prepareFront();
    TPlaySeg seg = queue_.takeFront();
    // buffers_ owns the bytes until the device reports them done, as WaveBuffer requires. Ids
    // count up from 1 and never repeat.
    buffers_.push_back({nextBufferId_++, std::move(seg.data), {seg.userData.UserData, seg.tag}});
    const auto buffer = std::prev(buffers_.end());
    if (playMode_ == TPlayMode::twBuildWavFileD) noteBuilt(builder_.append(buffer->data.data(), buffer->data.size()));
    // count_ rises before the write so that finishBuffer's decrement balances it when the write
    // fails.
    ++count_;
    const int result = device_.write({buffer->data.data(), buffer->data.size(), buffer->id});
    if (result == kDeviceOk) return;
    // The report resets the device, drops the queue and closes the device; the failed buffer then
    // goes back through OnPlayDone.
    reportDeviceError(result, {});
    finishBuffer(buffer);
}

void TWaver::dropQueue() { queue_.clear(); }

void TWaver::SetDeviceToOpen(unsigned device) {
    // kWaveMapper itself passes. With two devices, 1 stays 1 and 2 becomes the wave mapper.
    deviceToOpen_ = device != kWaveMapper && device >= device_.deviceCount() ? kWaveMapper : device;
}

void TWaver::SetPlayMode(TPlayMode mode) {
    // Changing the mode drops everything queued or playing under the old mode.
    Stop();
    playMode_ = mode;
}

bool TWaver::SetOutFileName(const std::string& name) {
    outFileName_ = name;
    buildShortReported_ = false;
    // A failed start returns false, and OutFileError() then gives the reason.
    if (!name.empty()) return builder_.start(outFileName_);
    builder_.discard();  // no name: nothing is built
    return true;
}

std::string TWaver::OutFileError() const {
    // The text is empty when no name is set, when a build is running, or when no start error was
    // recorded.
    if (outFileName_.empty() || builder_.active() || builder_.startError() == 0) return {};
    return text::de("kann Ausgabedatei „") + outFileName_ + text::de("“ nicht öffnen: ") +
           stream::fileErrorText(builder_.startError());
}

// The header uses the format the device was last opened in.
bool TWaver::FinishWavFile() { return builder_.finish(format_.channels, format_.rate, format_.bits); }

void TWaver::appendFileBytes(const TPlaySeg& seg) {
    // A copy in a queue without callback, loaded with an empty codec pointer, so codecInUse_ of
    // the playback stays untouched.
    TPlayQueue scratch(nullptr);
    scratch.pushBack(seg);
    scratch.front().codec.reset();
    std::shared_ptr<TCodec> noCodec;
    // Each pass appends the front's loaded bytes and removes it, until no part of the copy
    // remains.
    while (!scratch.empty()) {
        loadFrontPart(scratch, noCodec, soundFiles_);
        const Bytes& bytes = scratch.front().data;
        noteBuilt(builder_.append(bytes.data(), bytes.size()));
        scratch.removeFront();
    }
}

// A piece the output file did not take (disk full, or past the 4 GiB a WAV file can hold) is
// told once per file, so that nobody trusts a file that lacks sound.
void TWaver::noteBuilt(bool appended) {
    // Silent when the piece was taken, when nothing is being built, or after the first report for
    // this file; SetOutFileName clears buildShortReported_.
    if (appended || !builder_.active() || buildShortReported_) return;
    buildShortReported_ = true;
    env::messageBox(text::de("Die Ausgabedatei " + outFileName_ +
                             " konnte nicht vollständig geschrieben werden (Datenträger voll oder mehr als 4 GB)."));
}

}  // namespace nerq::audio
