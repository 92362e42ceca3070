/*
 * Keeps a main oscillogram and an overview strip in step, and derives from them the scroll bar's
 * numbers, the ranges to play and two status texts. The constructor wires callbacks: the main
 * block becomes the overview's marked range, the main view becomes the overview's block, and a
 * block chosen in the overview becomes the main view. SetStream hands the stream to both models
 * and resets them to the whole stream. Scroll and ScrollBy work in units of scrollStep_ points so
 * that the position fits a scroll bar.
 */
#include "wavecompare/wav_oszi_model.h"

#include <algorithm>

#include "wavecompare/sample_format.h"

namespace nerq::wavecompare {

// Groups the magnitude's digits from the right, then puts the sign back in front. For -1234567 the
// digits "1234567" get dots at 4 and then 1, giving "-1.234.567"; values below 1000 stay
// unchanged.
std::string groupThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ".");
    return value < 0 ? "-" + digits : digits;
}

WavOsziModel::WavOsziModel() {
    main_.onBlockChanged = [this] { full_.SetMarked(main_.BlockStart(), main_.BlockEnd()); };
    main_.onViewChanged = [this] { full_.SetBlock(main_.ViewStart(), main_.ViewEnd()); };
    full_.onBlockChanged = [this] { main_.SetView(full_.BlockStart(), full_.BlockEnd()); };
}

void WavOsziModel::SetStream(TSampleStreamWav* stream, const EnvelopePyramid* pyramid) {
    const std::int64_t count = stream ? stream->Count() : 0;
    // Points per scroll unit, rounded up so that at most 32766 units cover the stream: 100000
    // points give (100000 + 32765) / 32766 = 4, and an empty stream gives 0.
    scrollStep_ = (count + 32765) / 32766;
    main_.SetStream(stream, pyramid);
    full_.SetStream(stream, pyramid);
    // The last index, held at 0 for an empty stream so that the blocks never end before they
    // start.
    const std::int64_t last = std::max<std::int64_t>(count - 1, 0);
    full_.SetBlock(0, last);
    full_.SetMarked(0, last);
    main_.SetBlock(0, last);
}

ScrollRange WavOsziModel::Scroll() const {
    ScrollRange range;
    if (!Stream()) return range;
    // Guards against the step of 0 that an empty stream leaves.
    const std::int64_t step = std::max<std::int64_t>(scrollStep_, 1);
    const std::int64_t count = Stream()->Count(), vs = main_.ViewStart(), ve = main_.ViewEnd();
    // The last view start, count - 1 - (ve - vs), rounded up to units: 100000 points, view 0..9999
    // and step 4 give 90003 / 4 = 22500.
    range.maximum = int(std::max<std::int64_t>((count + vs + step - ve - 2) / step, 0));
    // A page is the view's length in units and a line a fifth of that, so the example gives 2499
    // and 499.
    range.largeChange = int(std::max<std::int64_t>((ve - vs) / step, 1));
    range.smallChange = std::max(range.largeChange / 5, 1);
    range.position = int(scrollStep_ < 1 ? vs : vs / scrollStep_);
    return range;
}

void WavOsziModel::ScrollBy(ScrollKind kind, int thumbPosition) {
    if (!Stream()) return;
    const ScrollRange range = Scroll();
    int position = range.position;
    switch (kind) {
    case ScrollKind::LineUp: position -= range.smallChange; break;
    case ScrollKind::LineDown: position += range.smallChange; break;
    case ScrollKind::PageUp: position -= range.largeChange; break;
    case ScrollKind::PageDown: position += range.largeChange; break;
    case ScrollKind::Thumb: position = thumbPosition; break;
    case ScrollKind::Top: position = 0; break;
    case ScrollKind::Bottom: position = range.maximum; break;
    }
    position = std::clamp(position, 0, range.maximum);
    const std::int64_t step = std::max<std::int64_t>(scrollStep_, 1);
    const std::int64_t length = main_.ViewEnd() - main_.ViewStart();
    // Caps the start at the last one that still fits the whole view, so rounding at the maximum
    // position still reaches the final point: in the example, 22500 * 4 = 90000 equals the cap.
    const std::int64_t start = std::max<std::int64_t>(
        std::min<std::int64_t>(position * step, Stream()->Count() + main_.ViewStart() - main_.ViewEnd() - 1), 0);
    main_.SetView(start, start + length);
}

std::optional<PlayRange> WavOsziModel::BlockToPlay() const {
    if (!Stream()) return std::nullopt;
    const std::int64_t bs = main_.BlockStart(), be = main_.BlockEnd();
    // A block whose two ends are equal plays the whole stream.
    if (bs == be) return PlayRange{0, Stream()->Count()};
    // A block whose ends differ by one plays nothing.
    if (be - bs < 2) return std::nullopt;
    return PlayRange{bs, be};
}

std::optional<PlayRange> WavOsziModel::ViewToPlay() const {
    if (!Stream()) return std::nullopt;
    const std::int64_t bs = full_.BlockStart(), be = full_.BlockEnd();
    if (bs == be) return PlayRange{0, Stream()->Count()};
    return PlayRange{bs, be};
}

std::string WavOsziModel::FormatText() const {
    TSampleStreamWav* stream = Stream();
    const std::int64_t count = stream ? stream->Count() : 0;
    const std::uint32_t rate = stream ? stream->Rate() : 0;
    // Length in milliseconds, truncated: 44100 points at 22050 Hz give 2000, shown as "2.000". No
    // stream, or a rate of 0, gives 0.
    const std::int64_t ms = rate ? count * 1000 / rate : 0;
    return std::string(sampleFormat(stream ? stream->FormatIndex() : 0).name) + ", " + groupThousands(count) +
           " Samples, " + groupThousands(rate) + " Hz, " + groupThousands(ms) + " ms ";
}

std::string WavOsziModel::BlockText() const {
    TSampleStreamWav* stream = Stream();
    const std::int64_t bs = stream ? main_.BlockStart() : 0, be = stream ? main_.BlockEnd() : 0;
    const std::uint32_t rate = stream ? stream->Rate() : 0;
    const std::int64_t ms = rate ? (be - bs) * 1000 / rate : 0;
    return "Block: Sample " + groupThousands(bs) + ".." + groupThousands(be) + ", " + groupThousands(ms) + " ms";
}

}  // namespace nerq::wavecompare
