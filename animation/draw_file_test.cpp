/*
 * Tests the text form of drawings: every kind of item with its fields, group offsets, the written
 * layout, a byte-for-byte round trip of a sample file, and the error messages together with what
 * stays in the list after a failed read. errorOf parses into a fresh list and returns the thrown
 * message, or an empty string.
 */
#include "animation/draw_file.h"

#include <gtest/gtest.h>

#include "common/stream/test_folder.h"
#include "common/text/nerq_error.h"

namespace nerq::animation {
namespace {

std::string errorOf(std::string_view text) {
    TDrawObjList list;
    try {
        parseDrawing(list, text);
    } catch (const NerqError& e) {
        return e.what();
    }
    return "";
}

TEST(DrawFile, ReadsEveryKindWithItsFields) {
    TDrawObjList list;
    // H sets the header, C the stored number and O the extent. The ";" line is a comment and
    // yields no item, so five items follow.
    parseDrawing(list,
                 "H Kopf\r\nC 7\r\nO 200, 100\r\n; Kommentar\r\n"
                 "L \"Strich\" 'r1' $0000FF,2, 1,2, 3,4, 1\r\n"
                 "B $00FF00,1, 1,2, 3,4, 5,6, 7,8, 0\r\n"
                 "P $000000,1,$ABCDEF, 1,2 3,4, -5,-6, E\r\n"
                 "F $123456, 9,10,\r\n"
                 "G \"Gruppe\" 5,5, {\r\n"
                 "\tG 10,20, {\r\n"
                 "\t\tL $000010,3, 1,1, 2,2, 1\r\n"
                 "\t}\r\n"
                 "}\r\nE\r\n");
    EXPECT_EQ(list.header, "Kopf");
    EXPECT_EQ(list.storedNumber, 7);
    EXPECT_EQ(list.extent, (TPoint{200, 100}));
    ASSERT_EQ(list.items.size(), 5u);
    const auto& line = static_cast<const TDrawLine&>(*list.items[0]);
    EXPECT_EQ(line.name, "Strich");
    EXPECT_EQ(line.penColor, 0x0000FFu);
    EXPECT_EQ(line.penWidth, 2);
    EXPECT_EQ(line.points, (TPointArray{{1, 2}, {3, 4}}));
    EXPECT_TRUE(line.closed);
    // The option 'r1' sets bit 1 of rotationExempt, which exempts point 1 but not point 0.
    EXPECT_TRUE(line.isRotationExempt(1));
    EXPECT_FALSE(line.isRotationExempt(0));
    EXPECT_EQ(list.items[1]->points.size(), 4u);
    const auto& poly = static_cast<const TDrawPoly&>(*list.items[2]);
    EXPECT_EQ(poly.brushColor, 0xABCDEFu);
    EXPECT_EQ(poly.points, (TPointArray{{1, 2}, {3, 4}, {-5, -6}}));
    EXPECT_EQ(list.items[3]->points, (TPointArray{{9, 10}}));
    EXPECT_EQ(list.items[3]->penColor, 0x123456u);
    // A group's offset adds to the enclosing one; its children are relative to it.
    const auto& outer = static_cast<const TDrawGroup&>(*list.items[4]);
    const auto& inner = static_cast<const TDrawGroup&>(*outer.children.items[0]);
    EXPECT_EQ(outer.offset, (TPoint{5, 5}));
    // The inner group's 10,20 is relative to the outer 5,5, giving 15,25 absolute; its line's 1,1
    // and 2,2 then become 16,26 and 17,27.
    EXPECT_EQ(inner.offset, (TPoint{15, 25}));
    EXPECT_EQ(inner.children.items[0]->points, (TPointArray{{16, 26}, {17, 27}}));
    // The group takes pen colour and width from its first contour.
    EXPECT_EQ(inner.penColor, 0x10u);
    EXPECT_EQ(inner.penWidth, 3);
    // The child list takes the extent of the list the group was added to, here the root's 200,100.
    EXPECT_EQ(inner.children.extent, (TPoint{200, 100}));
    // After parsing, the list counts as unmodified, although add marks it as modified.
    EXPECT_FALSE(list.modified);
}

TEST(DrawFile, WritesEachKindInItsForm) {
    TDrawObjList list;
    parseDrawing(list,
                 "L \"a b\" 'r0r3' $0000FF,2, 1,2, 3,4, 1\r\nP 'r1' $000000,1,$ABCDEF, 1,2, E\r\nF $123456, 9,10,\r\n"
                 "G 5,5, {\r\nB $0,1, 6,7, 8,9, 10,11, 12,13, 0\r\n}\r\n");
    // With an empty header and stored number -1, no H or C line is written. Colours come out as
    // six hex digits, and group children are indented by a tab, with their coordinates written
    // relative to the group again.
    EXPECT_EQ(drawingText(list),
              "O 300,300\r\n"
              "L \"a b\" 'r0r3' $0000FF,2, 1,2, 3,4, 1\r\n"
              "P $000000,1,$ABCDEF, 1,2, E\r\n"            // never options for polygons
              "F $123456, 9,10,\r\n"
              "G 5,5, {\r\n"
              "\tB $000000,1, 6,7, 8,9, 10,11, 12,13, 0\r\n"
              "}\r\n"
              "E\r\n");
}

TEST(DrawFile, TheSampleDrawingReadsAndWritesByteForByte) {
    // NERQ_SAMPLES names the folder of sample files. The text form must equal the file, and so
    // must a copy written into a test folder.
    const std::string file = std::string(NERQ_SAMPLES) + "/SAG/Sagittal.sas";
    TDrawObjList list;
    readDrawingFile(list, file);
    EXPECT_EQ(drawingText(list), stream::TestFolder::read(file));

    stream::TestFolder folder;
    writeDrawingFile(list, folder.path("copy.sas"));
    EXPECT_EQ(stream::TestFolder::read(folder.path("copy.sas")), stream::TestFolder::read(file));
}

TEST(DrawFile, BadDrawingsGiveTheirMessage) {
    // Ten million points lie far beyond kMaxPolygonPoints and a hundred thousand open groups far
    // beyond kMaxGroupDepth, so both inputs must fail on a limit rather than by exhausting memory
    // or the stack.
    const std::string manyPoints = [] {
        std::string t = "P $0,1,$0,";
        for (int i = 0; i < 10'000'000; ++i) t += " 1,2,";
        return t + " E\r\n";
    }();
    const std::string deepGroups = [] {
        std::string t;
        for (int i = 0; i < 100'000; ++i) t += "G {\r\n";
        return t;
    }();
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // the start of the message
    } cases[] = {
        {"unknown kind", "X 1,2\r\nL $0,1, 1,1, 2,2, 0\r\n", "unerwartete Daten\rX 1,2\r\nL"},
        {"empty line", "L $0,1, 1,1, 2,2, 0\r\n\r\nE\r\n", "unerwartete Daten\r\r\nE\r\n"},
        {"group without brace", "G 1,2 \r\n}\r\n", "Klammer \"{\" f\xFCr Gruppenbeginn erforderlich"},
        {"group cut short", "G {\r\nL $0,1, 1,1, 2,2, 0\r\n", "schlie\xDF" "ende Klammer \"}\" fehlt"},
        {"line cut short", "L $0,1, 1,1", "Zahl erwartet\r"},
        {"polygon without E", "P $0,1,$0, 1,2, 3,4,", "Zahl erwartet\r"},
        {"number too large", "L $0,1, 99999999999,1, 2,2, 0\r\n", "Zahl zu gro\xDF"},
        {"name not closed", "L \"abc $0,1, 1,1, 2,2, 0\r\n", "schlie\xDF" "endes \" fehlt"},
        {"ten million points", manyPoints, "zu viele Punkte im Polygon"},
        {"groups nested without end", deepGroups, "Gruppen zu tief geschachtelt"},
    };
    // Only the start of each message is compared, since for some faults the message goes on with
    // the rest of the input after a CR.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.text).substr(0, c.message.size()), c.message) << c.what;
}

TEST(DrawFile, ReadingStopsAtTheErrorAndKeepsWhatWasRead) {
    TDrawObjList list;
    // Reading stops at the unknown Q inside the group; the line, the group and the flood fill read
    // before it stay in the list.
    EXPECT_THROW(parseDrawing(list, "L $0,1, 1,1, 2,2, 0\r\nG {\r\nF $0, 1,1,\r\nQ\r\n}\r\n"), NerqError);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(static_cast<const TDrawGroup&>(*list.items[1]).children.items.size(), 1u);
}

TEST(DrawFile, LinuxLineEndsAndTheEndLetterEndTheDrawing) {
    TDrawObjList list;
    // A bare LF also ends a line, and E ends the drawing, so the text after it is never read.
    parseDrawing(list, "L $0,1, 1,1, 2,2, 0\nE\ngarbage");
    EXPECT_EQ(list.items.size(), 1u);
}

TEST(DrawFile, AFileThatCannotBeOpenedLeavesTheListEmpty) {
    TDrawObjList list;
    parseDrawing(list, "F $0, 1,1,\r\n");
    // The failed open also clears the item left by the earlier parse.
    EXPECT_THROW(readDrawingFile(list, "/nonexistent/x.sas"), NerqError);
    EXPECT_TRUE(list.items.empty());
}

}  // namespace
}  // namespace nerq::animation
