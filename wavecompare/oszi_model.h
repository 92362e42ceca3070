#pragma once
// What an oscillogram shows, without the drawing: the view (first and last point shown), the
// selected block, the marked range, one (min, max) pair per column, and the zoom, block and
// mouse commands that change them. The widget paints columns and colours as this class gives
// them and passes mouse and keys on.
#include <cstdint>
#include <functional>
#include <vector>

#include "wavecompare/envelope_pyramid.h"
#include "wavecompare/mul_div.h"
#include "wavecompare/sample_stream.h"

namespace nerq::wavecompare {

// Which colour a column takes: bit 0 inside the block, bit 1 inside the marked range.
enum ColumnKind : std::uint8_t { kPlain = 0, kInBlock = 1, kInMarked = 2, kInBoth = 3 };

// A vertical line of a column, from `top` down to `bottom` (both drawn).
struct ColumnLine {
    int top;
    int bottom;
    bool operator==(const ColumnLine&) const = default;
};

class OsziModel {
public:
    explicit OsziModel(int width = 200);

    // Run when the view or the block changes (the owner keeps the overview in step) and when
    // the picture must be drawn again.
    std::function<void()> onViewChanged;
    std::function<void()> onBlockChanged;
    std::function<void()> onRepaint;

    // The stream and its pyramid (both outlive their use here); none clears the view.
    void SetStream(TSampleStreamWav* stream, const EnvelopePyramid* pyramid);
    TSampleStreamWav* Stream() const { return stream_; }
    std::int64_t Count() const { return stream_ ? stream_->Count() : 0; }

    void SetWidth(int width);
    int Width() const { return width_; }

    void SetViewStart(std::int64_t s);
    void SetViewEnd(std::int64_t s);
    void SetView(std::int64_t a, std::int64_t b);
    void SetBlock(std::int64_t a, std::int64_t b);
    void SetMarked(std::int64_t a, std::int64_t b);

    std::int64_t ViewStart() const { return viewStart_; }
    std::int64_t ViewEnd() const { return viewEnd_; }
    std::int64_t BlockStart() const { return blockStart_; }
    std::int64_t BlockEnd() const { return blockEnd_; }
    std::int64_t MarkedStart() const { return markedStart_; }
    std::int64_t MarkedEnd() const { return markedEnd_; }
    int BlockStartPixel() const { return blockStartPx_; }
    int BlockEndPixel() const { return blockEndPx_; }

    std::int64_t SamplesPerColumn() const;
    // The column of a sample point in the present view.
    int ColumnOf(std::int64_t sample) const;
    // The sample point of a column, as a block boundary takes it.
    std::int64_t SampleAtColumn(int x) const;

    const std::vector<MinMax>& Envelope() const { return envelope_; }
    std::vector<ColumnKind> ColumnKinds() const;
    // The line of column i in a picture `height` pixels high; the zero line lies at height / 2.
    ColumnLine LineOf(int i, int height) const;

    // The first rising zero crossing in the n points after `first`, else `first`.
    std::int64_t ZeroCrossing(std::int64_t first, std::int64_t n) const;

    void SetSnap(bool snap) { snap_ = snap; }
    bool Snap() const { return snap_; }

    // The commands of the pop-up menu and the keys.
    void LeftBoundaryAt(int x);   // "linke Blockgrenze"
    void RightBoundaryAt(int x);  // "rechte Blockgrenze"
    void SnapBlock();             // "Blockgrenzen im Nulldurchgang", D
    void ZoomBlock();             // "Zoom Block", Z
    void WholeSample();           // "ganzes Sample", A

    // The mouse: a left press starts a selection; DragTo follows the mouse and, left or right
    // of the view, widens the view (true: call again while the mouse stays there); Release
    // ends it (Shift sets a boundary there instead).
    void Press(int x);
    bool DragTo(int x);
    void Release(int x, bool shift);

private:
    void viewChanged();
    void blockChanged();
    void repaint();
    void recomputeBlockPixels();
    void selectTo(int x);

    TSampleStreamWav* stream_ = nullptr;
    const EnvelopePyramid* pyramid_ = nullptr;
    int width_;
    std::int64_t viewStart_ = 0, viewEnd_ = 0;
    std::int64_t blockStart_ = 0, blockEnd_ = 0;
    int blockStartPx_ = 0, blockEndPx_ = 0;
    std::int64_t markedStart_ = 0, markedEnd_ = 0;
    std::vector<MinMax> envelope_;
    bool snap_ = false;
    bool dragging_ = false;
    bool dragged_ = false;
    int downX_ = 0;
    std::int64_t downSample_ = 0;
};

}  // namespace nerq::wavecompare
