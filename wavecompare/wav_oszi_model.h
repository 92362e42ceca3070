#pragma once
// The compound oscillogram without its widgets: a main view and an overview strip kept in step
// (the overview's block is the main view's view, its marked range the main block), the scroll
// bar's numbers, the status texts and what "play" plays.
#include <cstdint>
#include <optional>
#include <string>

#include "wavecompare/oszi_model.h"

namespace nerq::wavecompare {

struct ScrollRange {
    int maximum = 0;
    int largeChange = 1;
    int smallChange = 1;
    int position = 0;
    bool operator==(const ScrollRange&) const = default;
};

enum class ScrollKind { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

// The points to play: first .. last - 1.
struct PlayRange {
    std::int64_t first;
    std::int64_t last;
    bool operator==(const PlayRange&) const = default;
};

class WavOsziModel {
public:
    WavOsziModel();

    OsziModel& Main() { return main_; }
    OsziModel& Full() { return full_; }
    const OsziModel& Main() const { return main_; }

    void SetStream(TSampleStreamWav* stream, const EnvelopePyramid* pyramid);
    TSampleStreamWav* Stream() const { return main_.Stream(); }
    std::int64_t ScrollStep() const { return scrollStep_; }

    ScrollRange Scroll() const;
    // Moves the view as a scroll event asks, keeping its length; the last point can be reached.
    void ScrollBy(ScrollKind kind, int thumbPosition = 0);

    // The main view's block as played by "Wiedergabe Block"; nothing for a block of one point.
    std::optional<PlayRange> BlockToPlay() const;
    // The overview's block (the visible part) for "Wiedergabe Ausschnitt".
    std::optional<PlayRange> ViewToPlay() const;

    // The two status panels.
    std::string FormatText() const;
    std::string BlockText() const;

private:
    OsziModel main_;
    OsziModel full_;
    std::int64_t scrollStep_ = 1;
};

// 1234567 as "1.234.567".
std::string groupThousands(std::int64_t value);

}  // namespace nerq::wavecompare
