/*
 * Keeps an oscillogram's view, block and marked range in sample points, maps them to columns and
 * draws one envelope entry per column from the pyramid. View changes rebuild the envelope and
 * block pixels, repaint and run onViewChanged. Mouse and menu commands move the block, snap it to
 * rising zero crossings when snapping is on, and run onBlockChanged. Without a stream and pyramid
 * every column is zero and presses are ignored.
 */
#include "wavecompare/oszi_model.h"

#include <algorithm>
#include <cstdlib>

namespace nerq::wavecompare {

// A width of at least one keeps the divisions by width_ in the column arithmetic from dividing by
// zero.
OsziModel::OsziModel(int width) : width_(std::max(width, 1)), envelope_(std::size_t(width_)) {}

void OsziModel::repaint() {
    if (onRepaint) onRepaint();
}

void OsziModel::viewChanged() {
    recomputeBlockPixels();
    envelope_ = pyramid_ ? pyramid_->envelope(viewStart_, viewEnd_, width_) : std::vector<MinMax>(std::size_t(width_));
    repaint();
    if (onViewChanged) onViewChanged();
}

void OsziModel::blockChanged() {
    repaint();
    if (onBlockChanged) onBlockChanged();
}

void OsziModel::SetStream(TSampleStreamWav* stream, const EnvelopePyramid* pyramid) {
    // A stream without a pyramid, or a pyramid without a stream, counts as none. View and block
    // reset to the whole stream and the marked range to 0..0. Only a repaint runs, with no view or
    // block callback.
    stream_ = stream && pyramid ? stream : nullptr;
    pyramid_ = stream_ ? pyramid : nullptr;
    dragging_ = false;
    viewStart_ = 0;
    viewEnd_ = std::max<std::int64_t>(Count() - 1, 0);
    blockStart_ = 0;
    blockEnd_ = viewEnd_;
    markedStart_ = markedEnd_ = 0;
    envelope_ = pyramid_ ? pyramid_->envelope(viewStart_, viewEnd_, width_) : std::vector<MinMax>(std::size_t(width_));
    blockStartPx_ = 0;
    blockEndPx_ = width_ - 1;
    repaint();
}

void OsziModel::SetWidth(int width) {
    width = std::max(width, 1);
    if (width == width_) return;
    width_ = width;
    viewChanged();
}

void OsziModel::SetViewStart(std::int64_t s) {
    // Refuses a start below zero or not below the end, so start < end still holds after the call.
    if (s < 0 || s >= viewEnd_) return;
    viewStart_ = s;
    viewChanged();
}

void OsziModel::SetViewEnd(std::int64_t s) {
    if (s <= viewStart_ || s >= Count()) return;
    viewEnd_ = s;
    viewChanged();
}

// Orders and clips the ends instead of refusing them, and may leave start equal to end.
void OsziModel::SetView(std::int64_t a, std::int64_t b) {
    if (a > b) std::swap(a, b);
    const std::int64_t last = std::max<std::int64_t>(Count() - 1, 0);
    a = std::clamp<std::int64_t>(a, 0, last);
    b = std::clamp<std::int64_t>(b, 0, last);
    viewStart_ = a;
    viewEnd_ = b;
    viewChanged();
}

// Runs no onBlockChanged, unlike the mouse and menu commands.
void OsziModel::SetBlock(std::int64_t a, std::int64_t b) {
    blockStart_ = std::min(a, b);
    blockEnd_ = std::max(a, b);
    recomputeBlockPixels();
    repaint();
}

void OsziModel::SetMarked(std::int64_t a, std::int64_t b) {
    markedStart_ = std::min(a, b);
    markedEnd_ = std::max(a, b);
    repaint();
}

// Computes span / width + 1, rounded down: view 0..999 in 100 columns gives (100 + 999) / 100 =
// 10.
std::int64_t OsziModel::SamplesPerColumn() const { return (width_ + viewEnd_ - viewStart_) / width_; }

// In view 0..99 at width 10, point 20 gives (10 × 20 + 99) / 100 = 2 and point 49 gives 5. Points
// far outside are clamped to -1 or width + 1, beyond the real columns.
int OsziModel::ColumnOf(std::int64_t sample) const {
    const std::int64_t span = std::max<std::int64_t>(0, viewEnd_ - viewStart_);
    const std::int64_t column = (std::int64_t(width_) * (sample - viewStart_) + span) / (span + 1);
    return int(std::clamp<std::int64_t>(column, -1, std::int64_t(width_) + 1));
}

// x = width yields viewEnd + 1, which the callers cap. In view 0..999 at width 100, column 30
// gives 300.
std::int64_t OsziModel::SampleAtColumn(int x) const {
    return viewStart_ + (viewEnd_ - viewStart_ + 1) * x / width_;
}

void OsziModel::recomputeBlockPixels() {
    blockStartPx_ = ColumnOf(blockStart_);
    blockEndPx_ = ColumnOf(blockEnd_);
}

std::vector<ColumnKind> OsziModel::ColumnKinds() const {
    std::vector<ColumnKind> kinds(static_cast<std::size_t>(width_));
    const int blockLow = std::min(blockStartPx_, blockEndPx_), blockHigh = std::max(blockStartPx_, blockEndPx_);
    const int markLow = ColumnOf(markedStart_), markHigh = ColumnOf(markedEnd_);
    unsigned bits = (blockLow < 0 && blockHigh >= 0 ? 1u : 0u) | (markLow < 0 && markHigh >= 0 ? 2u : 0u);
    for (int i = 0; i < width_; ++i) {
        // A range's bit is set at its low column and cleared at its high one, so the high column
        // stays uncoloured and equal ends colour nothing. A range that starts left of the view
        // begins already set.
        if (i == blockLow) bits |= 1u;
        if (i == blockHigh) bits &= ~1u;
        if (i == markLow) bits |= 2u;
        if (i == markHigh) bits &= ~2u;
        kinds[std::size_t(i)] = ColumnKind(bits);
    }
    return kinds;
}

ColumnLine OsziModel::LineOf(int i, int height) const {
    // Scales ±32767 to ±mid, with the top one pixel higher: at height 64 a zero column spans
    // 31..32 and a full-scale one spans -1..64.
    const int mid = height / 2;
    const MinMax& v = envelope_[std::size_t(i)];
    return {int(mid - mulDiv(v.max, mid, 32767) - 1), int(mid - mulDiv(v.min, mid, 32767))};
}

std::int64_t OsziModel::ZeroCrossing(std::int64_t first, std::int64_t n) const {
    const std::int64_t count = Count();
    first = std::clamp<std::int64_t>(first, 0, std::max<std::int64_t>(count - 1, 0));
    n = std::min(n, count - first - 1);
    if (!stream_ || n <= 0) return first;
    std::vector<std::int16_t> values(static_cast<std::size_t>(n));
    stream_->Samples(first, n, values.data());
    // Clearing the low seven bits makes previous values from 0 to 127 count as zero: in 100, 20,
    // 300 the crossing is found at point 1.
    int previous = values[0] & ~0x7F;
    for (std::int64_t k = 1; k < n; ++k) {
        if (values[std::size_t(k)] >= 0 && previous <= 0) return first + k;
        previous = values[std::size_t(k)] & ~0x7F;
    }
    return first;
}

void OsziModel::LeftBoundaryAt(int x) {
    blockStart_ = SampleAtColumn(x);
    blockStart_ = ZeroCrossing(blockStart_, 2 * SamplesPerColumn());
    if (snap_) return SnapBlock();
    recomputeBlockPixels();
    blockChanged();
}

void OsziModel::RightBoundaryAt(int x) {
    blockEnd_ = std::min(SampleAtColumn(x), Count() - 1);
    // Search starts one point earlier. Column 59 of view 0..999 at width 100 gives 590, which is
    // searched from 589 over 20 points and lands on a crossing at 601.
    blockEnd_ = ZeroCrossing(blockEnd_ - 1, 2 * SamplesPerColumn());
    if (snap_) return SnapBlock();
    recomputeBlockPixels();
    blockChanged();
}

void OsziModel::SnapBlock() {
    // The start searches from two points before it and lands one point after the crossing found,
    // or one after the point where the search began.
    blockStart_ = ZeroCrossing(blockStart_ - 2, 2000) + 1;
    blockEnd_ = ZeroCrossing(blockEnd_ - 1, 2000);
    recomputeBlockPixels();
    blockChanged();
}

void OsziModel::ZoomBlock() {
    // Block 200..300 at width 100 gets 100 / 100 × 5 + 5 = 10 points on each side, giving view
    // 190..310.
    const std::int64_t margin = (blockEnd_ - blockStart_) / width_ * 5 + 5;
    SetView(std::max<std::int64_t>(0, blockStart_ - margin), std::min(Count() - 1, blockEnd_ + margin));
}

void OsziModel::WholeSample() {
    const std::int64_t last = std::max<std::int64_t>(Count() - 1, 0);
    // When the whole stream is already in view, the call selects it all as the block instead.
    if (viewStart_ == 0 && viewEnd_ == last) {
        blockStart_ = 0;
        blockEnd_ = last;
        recomputeBlockPixels();
        blockChanged();
        return;
    }
    SetView(0, last);
}

void OsziModel::Press(int x) {
    if (!stream_) return;
    dragging_ = true;
    dragged_ = false;
    downX_ = x;
    downSample_ = SampleAtColumn(std::max(x, 0));
}

void OsziModel::selectTo(int x) {
    // x is clamped to 0..width and the point capped at viewEnd, since column width maps one past
    // it.
    const std::int64_t here = std::min(SampleAtColumn(std::clamp(x, 0, width_)), viewEnd_);
    blockStart_ = std::min(downSample_, here);
    blockEnd_ = std::max(downSample_, here);
    recomputeBlockPixels();
    blockChanged();
}

bool OsziModel::DragTo(int x) {
    if (!dragging_) return false;
    if (x != downX_) dragged_ = true;
    bool outside = false;
    if (x < 0 && viewStart_ > 0) {
        // The view widens by half the distance beyond the edge, in columns, and by at least one
        // point. For view 500..599, x = -5 gives (1 + 5) / 2 = 3 columns of 1 point, so the start
        // becomes 497.
        const std::int64_t step = std::max<std::int64_t>(SamplesPerColumn() * ((1 - x) / 2), 1);
        SetView(viewStart_ - step, viewEnd_);
        outside = true;
    } else if (x >= width_ && viewEnd_ < Count() - 1) {
        const std::int64_t step = std::max<std::int64_t>(SamplesPerColumn() * ((x - width_ + 1) / 2), 1);
        SetView(viewStart_, viewEnd_ + step);
        outside = true;
    }
    selectTo(x);
    return outside;
}

void OsziModel::Release(int x, bool shift) {
    if (!dragging_) return;
    dragging_ = false;
    if (shift) {
        if (dragged_) LeftBoundaryAt(x);
        else RightBoundaryAt(x);
        return;
    }
    if (!dragged_ && x == downX_) {
        blockStart_ = 0;
        blockEnd_ = std::max<std::int64_t>(Count() - 1, 0);
        recomputeBlockPixels();
        blockChanged();
        return;
    }
    if (snap_) SnapBlock();
}

}  // namespace nerq::wavecompare
