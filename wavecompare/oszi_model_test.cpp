#include "wavecompare/oszi_model.h"

#include <gtest/gtest.h>

#include "wavecompare/wav_oszi_model.h"
#include "wavecompare/wavecompare_test_util.h"

namespace nerq::wavecompare {
namespace {

struct ViewCase {
    std::int64_t start, end;
    int width;
    std::vector<MinMax> columns;
};

// Sample values in, drawn column min/max out, at several zoom levels.
TEST(OsziModel, ColumnsAtZoomLevels) {
    Shown shown({0, 100, -100, 200, -300, 50, 0, 0, 1000, -1000});
    const ViewCase cases[] = {
        {0, 9, 5, {{0, 0}, {0, 100}, {-100, 200}, {-300, 200}, {0, 50}}},
        {2, 6, 2, {{-100, -100}, {-300, 200}}},
        {0, 9, 1, {{0, 0}}},
        {7, 9, 3, {{0, 0}, {0, 0}, {0, 1000}}},
    };
    OsziModel model(5);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    for (const ViewCase& c : cases) {
        model.SetWidth(c.width);
        model.SetView(c.start, c.end);
        EXPECT_EQ(model.Envelope(), c.columns) << c.start << ".." << c.end << " in " << c.width;
    }
}

TEST(OsziModel, EightBitAndStereoStreamsDrawTheirValues) {
    TSampleStreamBuf eight(kFormat8Mono, 8000, {128, 255, 0, 128});
    EnvelopePyramid eightPyramid(eight);
    OsziModel model(2);
    model.SetStream(&eight, &eightPyramid);  // p = 0, 1: columns [0,0] and [0,1]
    EXPECT_EQ(model.Envelope(), (std::vector<MinMax>{{0, 0}, {0, 32512}}));
    model.SetView(1, 3);  // p = 1, 2: [1,1] and [1,2]
    EXPECT_EQ(model.Envelope(), (std::vector<MinMax>{{32512, 32512}, {-32768, 32512}}));

    const std::string pairs = le16Bytes({-3, 0, 1000, 3000, -2000, -1000});
    TSampleStreamBuf stereo(kFormat16Stereo, 8000, {pairs.begin(), pairs.end()});
    EnvelopePyramid stereoPyramid(stereo);
    model.SetStream(&stereo, &stereoPyramid);
    model.SetWidth(3);  // the means -1, 2000, -1500 one by one
    model.SetView(0, 2);
    EXPECT_EQ(model.Envelope(), (std::vector<MinMax>{{-1, -1}, {-1, -1}, {-1, 2000}}));
}

TEST(OsziModel, WithoutAStreamEverythingIsZero) {
    OsziModel model(4);
    model.SetStream(nullptr, nullptr);
    EXPECT_EQ(model.Envelope(), std::vector<MinMax>(4));
    EXPECT_EQ(model.LineOf(0, 64), (ColumnLine{31, 32}));
    model.ZoomBlock();
    model.WholeSample();
    model.Press(1);
    model.Release(1, false);
    EXPECT_EQ(model.Count(), 0);
}

TEST(OsziModel, LinesSpanTheHeight) {
    Shown shown({32767, -32768, 0, 16384});
    OsziModel model(4);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    model.SetView(0, 3);
    // Columns [0,0], [0,0], [0,1], [1,2] of a 4-wide view of 4 points.
    EXPECT_EQ(model.LineOf(0, 64), (ColumnLine{-1, 0}));
    EXPECT_EQ(model.LineOf(2, 64), (ColumnLine{-1, 64}));
    EXPECT_EQ(model.LineOf(3, 65), (ColumnLine{31, 64}));
}

TEST(OsziModel, ViewEndsChangeOnlyToValidValues) {
    Shown shown(std::vector<std::int16_t>(100));
    OsziModel model(10);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    model.SetViewStart(99);  // not below the end
    model.SetViewEnd(100);   // beyond the stream
    model.SetViewStart(-1);
    EXPECT_EQ(model.ViewStart(), 0);
    EXPECT_EQ(model.ViewEnd(), 99);
    model.SetViewStart(40);
    model.SetViewEnd(41);
    model.SetViewEnd(40);  // not above the start
    EXPECT_EQ(model.ViewStart(), 40);
    EXPECT_EQ(model.ViewEnd(), 41);
    model.SetView(500, -7);  // clipped and ordered
    EXPECT_EQ(model.ViewStart(), 0);
    EXPECT_EQ(model.ViewEnd(), 99);
}

TEST(OsziModel, SamplesPerColumnAndZoomMargin) {
    Shown shown(std::vector<std::int16_t>(1000));
    OsziModel model(100);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    EXPECT_EQ(model.SamplesPerColumn(), 10);
    model.SetBlock(200, 300);
    model.ZoomBlock();  // margin 100 / 100 * 5 + 5 = 10
    EXPECT_EQ(model.ViewStart(), 190);
    EXPECT_EQ(model.ViewEnd(), 310);
    model.SetBlock(2, 998);
    model.ZoomBlock();  // margin 5 x 9 + 5 = 50, clipped to the stream
    EXPECT_EQ(model.ViewStart(), 0);
    EXPECT_EQ(model.ViewEnd(), 999);
}

TEST(OsziModel, BlockAndMarkedColumnsTakeTheirColours) {
    Shown shown(std::vector<std::int16_t>(100));
    OsziModel model(10);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    model.SetBlock(20, 49);   // columns 2 .. 5 (cleared at 5)
    model.SetMarked(79, 40);  // ordered: columns 4 .. 8 (cleared at 8)
    EXPECT_EQ(model.ColumnKinds(),
              (std::vector<ColumnKind>{kPlain, kPlain, kInBlock, kInBlock, kInBoth, kInMarked, kInMarked, kInMarked,
                                       kPlain, kPlain}));
    model.SetView(50, 99);  // the block begins left of the view, the marked range too
    model.SetBlock(0, 59);
    model.SetMarked(0, 54);
    const auto kinds = model.ColumnKinds();
    EXPECT_EQ(kinds[0], kInBoth);
    EXPECT_EQ(kinds[1], kInBlock);
    EXPECT_EQ(kinds[2], kPlain);
}

TEST(OsziModel, ZeroCrossings) {
    struct Case {
        std::vector<std::int16_t> values;
        std::int64_t first, n, expected;
    };
    const Case cases[] = {
        {{-500, -300, -100, 50, 200}, 0, 4, 3},
        {{1000, 2000, 3000, 4000, 5000}, 0, 4, 0},       // none: the first point
        {{100, 20, 300}, 0, 2, 1},                       // small values count as zero
        {{-500, -300, -100, 50, 200}, -10, 4, 3},       // first clipped to 0
        {{-500, -300, -100, 50, 200}, 1, 100, 3},        // n clipped to the stream
        {{-500, 300}, 5, 2, 1},
    };
    for (const Case& c : cases) {
        Shown shown(c.values);
        OsziModel model(10);
        model.SetStream(shown.stream.get(), &shown.pyramid);
        EXPECT_EQ(model.ZeroCrossing(c.first, c.n), c.expected) << c.first << " " << c.n;
    }
}

TEST(OsziModel, MouseSelections) {
    Shown shown(std::vector<std::int16_t>(1000));
    OsziModel model(100);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    model.SetBlock(10, 20);
    model.Press(5);  // a click without dragging selects the whole sample
    model.Release(5, false);
    EXPECT_EQ(model.BlockStart(), 0);
    EXPECT_EQ(model.BlockEnd(), 999);

    model.Press(30);  // a drag from right to left is ordered
    EXPECT_FALSE(model.DragTo(10));
    model.Release(10, false);
    EXPECT_EQ(model.BlockStart(), 100);
    EXPECT_EQ(model.BlockEnd(), 300);

    model.SetView(500, 599);  // one point per column: dragging left of it widens the view
    model.Press(50);
    EXPECT_TRUE(model.DragTo(-5));
    EXPECT_EQ(model.ViewStart(), 497);
    EXPECT_EQ(model.BlockStart(), 497);  // the block runs from the new left end
    EXPECT_EQ(model.BlockEnd(), 550);
    EXPECT_TRUE(model.DragTo(104));  // and right of it, by two columns of two points
    EXPECT_EQ(model.ViewEnd(), 603);
    model.Release(104, false);
    EXPECT_EQ(model.BlockEnd(), 603);  // a position right of the view counts as its end
}

TEST(OsziModel, ShiftReleaseSetsABoundary) {
    std::vector<std::int16_t> values(1000, 1000);
    values[600] = -1000;
    values[601] = 1000;  // a rising crossing at 601
    Shown shown(values);
    OsziModel model(100);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    model.Press(59);
    model.Release(59, true);  // without a drag: the right boundary, moved to the crossing
    EXPECT_EQ(model.BlockEnd(), 601);
}

TEST(WavOsziModel, StatusTexts) {
    WavOsziModel model;
    EXPECT_EQ(model.FormatText(), "? Bit Mo/St, 0 Samples, 0 Hz, 0 ms ");
    EXPECT_EQ(model.BlockText(), "Block: Sample 0..0, 0 ms");
    Shown shown(std::vector<std::int16_t>(44100), 22050);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    EXPECT_EQ(model.FormatText(), "16 Bit Mono, 44.100 Samples, 22.050 Hz, 2.000 ms ");
    model.Main().SetBlock(0, 22050);
    EXPECT_EQ(model.BlockText(), "Block: Sample 0..22.050, 1.000 ms");
    EXPECT_EQ(groupThousands(1234567), "1.234.567");
    EXPECT_EQ(groupThousands(-1000), "-1.000");
    EXPECT_EQ(groupThousands(999), "999");
}

TEST(WavOsziModel, TheOverviewFollowsTheMainView) {
    Shown shown(std::vector<std::int16_t>(1000));
    WavOsziModel model;
    model.Main().SetWidth(100);
    model.Full().SetWidth(50);
    model.SetStream(shown.stream.get(), &shown.pyramid);
    EXPECT_EQ(model.Full().BlockEnd(), 999);
    EXPECT_EQ(model.Full().MarkedEnd(), 999);
    model.Main().SetBlock(200, 300);
    model.Main().ZoomBlock();
    EXPECT_EQ(model.Full().BlockStart(), 190);  // the overview's block is the visible part
    EXPECT_EQ(model.Full().BlockEnd(), 310);
    model.Main().Press(0);
    model.Main().DragTo(50);
    model.Main().Release(50, false);
    EXPECT_EQ(model.Full().MarkedStart(), 190);  // its marked range is the main block
    EXPECT_EQ(model.Full().MarkedEnd(), 250);
    model.Full().Press(10);  // selecting in the overview moves the main view there
    model.Full().DragTo(20);
    model.Full().Release(20, false);
    EXPECT_EQ(model.Main().ViewStart(), 200);
    EXPECT_EQ(model.Main().ViewEnd(), 400);
}

TEST(WavOsziModel, ScrollBar) {
    Shown shown(std::vector<std::int16_t>(100000));
    WavOsziModel model;
    model.SetStream(shown.stream.get(), &shown.pyramid);
    EXPECT_EQ(model.ScrollStep(), 4);
    model.Main().SetView(0, 9999);
    EXPECT_EQ(model.Scroll(), (ScrollRange{22500, 2499, 499, 0}));
    model.ScrollBy(ScrollKind::PageDown);
    EXPECT_EQ(model.Main().ViewStart(), 9996);
    EXPECT_EQ(model.Main().ViewEnd(), 19995);
    EXPECT_EQ(model.Scroll().position, 2499);
    model.ScrollBy(ScrollKind::LineUp);
    EXPECT_EQ(model.Main().ViewStart(), (2499 - 499) * 4);
    model.ScrollBy(ScrollKind::Bottom);  // the end of the sound can be reached
    EXPECT_EQ(model.Main().ViewEnd(), 99999);
    EXPECT_EQ(model.Main().ViewEnd() - model.Main().ViewStart(), 9999);
    model.ScrollBy(ScrollKind::Top);
    EXPECT_EQ(model.Main().ViewStart(), 0);
    model.ScrollBy(ScrollKind::Thumb, 1000000);  // a thumb beyond the end stops at it
    EXPECT_EQ(model.Main().ViewEnd(), 99999);
}

TEST(WavOsziModel, WhatPlayPlays) {
    Shown shown(std::vector<std::int16_t>(500));
    WavOsziModel model;
    EXPECT_FALSE(model.BlockToPlay());
    model.SetStream(shown.stream.get(), &shown.pyramid);
    model.Main().SetBlock(10, 20);
    EXPECT_EQ(model.BlockToPlay(), (PlayRange{10, 20}));
    model.Main().SetBlock(7, 7);  // an empty block plays everything
    EXPECT_EQ(model.BlockToPlay(), (PlayRange{0, 500}));
    model.Main().SetBlock(7, 8);  // a block of one point plays nothing
    EXPECT_FALSE(model.BlockToPlay());
    model.Main().SetView(100, 200);
    EXPECT_EQ(model.ViewToPlay(), (PlayRange{100, 200}));
}

}  // namespace
}  // namespace nerq::wavecompare
