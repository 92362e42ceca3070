// The special-character table offscreen: its character sets, the code under the mouse, clicks
// typing into the focused field, and the table on paper.
#include "apps/klavimo/character_table_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>

#include "apps/klavimo/character_grid.h"
#include "common/registry/registry_test_folder.h"
#include "common/stream/test_folder.h"

namespace nerq::klavimo {
namespace {

// With NERQ_SCREENSHOT_DIR set, the printed page is kept there to be looked at.
void keepForLooking(const std::string& pdf) {
    // Without the variable, nothing is copied. A file of the same name in that directory is
    // replaced.
    if (const char* dir = std::getenv("NERQ_SCREENSHOT_DIR"))
        std::filesystem::copy_file(pdf, std::string(dir) + "/" + std::filesystem::path(pdf).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Each test constructs fresh fixture members. files supplies the path and the reading of the
// printed PDF.
class SpecialChars : public ::testing::Test {
protected:
    registry::testing::RegistryTestFolder registryFolder;
    stream::TestFolder files;
};

// Sends the move straight to the grid, so the current code and the status line update without a
// real pointer.
void hover(CharacterGrid& grid, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, grid.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &move);
}

// Mirrors the grid layout: 5 is its margin and 32 its first code. The extra 2 keeps the point off
// cell borders, so code 65 in 16 columns lands in column 1 of row 2.
QPoint cellOf(CharacterGrid& grid, int code) {
    const int i = code - 32;
    return {5 + (i % grid.columns()) * grid.cellWidth() + 2, (i / grid.columns()) * grid.rowHeight() + 2};
}

// 16 columns hold the 224 codes in exactly 14 rows.
TEST_F(SpecialChars, SixteenColumnsGiveFourteenRows) {
    SpecialCharWindow window;
    window.show();
    window.setSixteenPerRow(true);
    QApplication::processEvents();
    EXPECT_EQ(window.grid().columns(), 16);
    EXPECT_EQ(window.grid().rows(), 14);
}

TEST_F(SpecialChars, CharsetsAndTheCodeUnderTheMouse) {
    SpecialCharWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.grid().character(0xC0), U'À');
    window.chooseCharset("Kyrillisch");
    EXPECT_EQ(window.grid().character(0xC0), U'А');
    // The last code is still inside the grid.
    EXPECT_EQ(window.grid().codeAt(cellOf(window.grid(), 0xFF)), 0xFF);
    hover(window.grid(), cellOf(window.grid(), 'A'));
    EXPECT_EQ(window.statusText(), "x41 = 65 = A");
    hover(window.grid(), cellOf(window.grid(), 0xC0));
    EXPECT_EQ(window.statusText(), QString::fromUtf8("xC0 = 192 = А"));
}

// The typed field is checked only when the other window really became active, since activation may
// not take effect on every platform. Edit1 is checked in any case.
TEST_F(SpecialChars, ClicksTypeIntoTheFocusedFieldAndCollect) {
    QWidget other;
    auto* field = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    field->setFocus();
    SpecialCharWindow window;
    window.chooseCharset("Kyrillisch");
    window.show();
    // Clicks come without a hover, so each press sets the current code itself.
    for (const int code : {0xC4, 0xE0}) QTest::mouseClick(&window.grid(), Qt::LeftButton, {}, cellOf(window.grid(), code));
    EXPECT_EQ(window.collected().text(), QString::fromUtf8("Да"));
    if (QApplication::activeWindow() == &other) {
        EXPECT_EQ(field->text(), QString::fromUtf8("Да"));
    }
}

// The sign fonts are drawn by one desktop font each, without help from others: every code that
// stands for a character must have its glyph there (the font comes with the installed packages).
TEST_F(SpecialChars, SignFontsDrawEveryMappedCode) {
    for (const char* item : {"Symbol", "Wingdings", "IPA (Sil)"}) {
        const auto charset = keyboard::findSpecialCharset(item);
        ASSERT_TRUE(charset) << item;
        const QString family = QString::fromUtf8(charset->fontFamily.data(), qsizetype(charset->fontFamily.size()));
        ASSERT_FALSE(family.contains(',')) << item << ": one font is checked";
        QFont font(family);
        // Without font merging, Qt cannot borrow missing glyphs from other fonts. The family
        // comparison then catches a substituted font.
        font.setStyleStrategy(QFont::NoFontMerging);
        ASSERT_EQ(QFontInfo(font).family(), family) << item << ": the font is not installed";
        const QFontMetrics metrics(font);
        QStringList missing;
        for (int code = keyboard::kFirstTableChar; code <= keyboard::kLastTableChar; ++code) {
            const char32_t c = keyboard::charsetCharacter(charset->page, static_cast<unsigned char>(code));
            if (c != 0 && !metrics.inFontUcs4(c))
                missing << QString("x%1=U+%2").arg(code, 2, 16).arg(uint(c), 4, 16, QChar('0'));
        }
        EXPECT_TRUE(missing.isEmpty()) << item << ": " << missing.join(' ').toStdString();
    }
}

// In Symbol, 0x80 has no character, so the click emits nothing and only 'a' is collected.
TEST_F(SpecialChars, EmptyCodesTypeNothing) {
    SpecialCharWindow window;
    window.chooseCharset("Symbol");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window.grid(), Qt::LeftButton, {}, cellOf(window.grid(), 0x80));
    QTest::mouseClick(&window.grid(), Qt::LeftButton, {}, cellOf(window.grid(), 'a'));
    EXPECT_EQ(window.collected().text(), QString::fromUtf8("α"));
    hover(window.grid(), cellOf(window.grid(), 0x80));
    EXPECT_EQ(window.statusText(), "x80 = 128 = ");
}

// The first window's destructor stores the set, and the second window reads it back while loading
// its settings.
TEST_F(SpecialChars, SettingsComeBack) {
    {
        SpecialCharWindow window;
        window.chooseCharset("Mitteleuropa");
    }
    SpecialCharWindow again;
    EXPECT_EQ(again.grid().character(0xE8), U'č');
}

// A high-resolution PDF page. The header and a minimum size show that the page was written with
// content.
TEST_F(SpecialChars, PrintsTheTableToPdf) {
    SpecialCharWindow window;
    window.chooseCharset("Kyrillisch");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(files.path("zeichen.pdf")));
    window.printTo(printer);
    const std::string pdf = files.read(files.path("zeichen.pdf"));
    keepForLooking(files.path("zeichen.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_GT(pdf.size(), 2000u);
}

}  // namespace
}  // namespace nerq::klavimo
