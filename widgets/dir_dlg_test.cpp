/*
 * Drives the chooser through createForm and finishForm instead of the modal Execute, so each test
 * can show the form, work its tree, label and new-folder panel directly, and then hand the outcome
 * back. Each test gets a fresh test folder holding kurs/aufnahmen/heute, and the message boxes
 * raised by createFolder are collected in `recorded` for checking.
 */
#include "widgets/dir_dlg.h"

#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>

#include "common/env/message_box.h"
#include "common/stream/test_folder.h"
#include "widgets/form_dir_sel.h"

namespace nerq::widgets {
namespace {

class DirDlgTest : public ::testing::Test {
protected:
    stream::TestFolder folder;
    TDirDlg dialog;
    env::RecordedMessages recorded;

    // Makes all three nested folders, so every test can count on kurs, kurs/aufnahmen and
    // kurs/aufnahmen/heute existing.
    DirDlgTest() { std::filesystem::create_directories(folder.path("kurs/aufnahmen/heute")); }

    // The form must be shown, because TFormDirSel selects its start folder only in showEvent;
    // before that currentPath is still empty.
    std::unique_ptr<TFormDirSel> open(const std::string& directory) {
        dialog.setDirectory(directory);
        auto form = dialog.createForm();
        form->show();
        return form;
    }
    // The cast holds because makeTree always gives the tree a QFileSystemModel, whose filePath
    // turns the current index back into a path.
    static QString treePath(const TFormDirSel& form) {
        const auto* model = static_cast<const QFileSystemModel*>(form.ShellTreeView1->model());
        return model->filePath(form.ShellTreeView1->currentIndex());
    }
};

TEST_F(DirDlgTest, AnExistingFolderIsSelected) {
    // The trailing "/" is given on purpose: currentPath, the tree and the label all report the
    // folder without it.
    const auto form = open(folder.path("kurs/aufnahmen/"));
    EXPECT_EQ(form->currentPath(), folder.path("kurs/aufnahmen"));
    EXPECT_EQ(treePath(*form).toStdString(), folder.path("kurs/aufnahmen"));
    EXPECT_EQ(form->LabelDirectory->text().toStdString(), folder.path("kurs/aufnahmen"));
    form->accept();
    EXPECT_TRUE(dialog.finishForm(*form, true));
    // finishForm adds exactly one "/" to the path that currentPath gave without one.
    EXPECT_EQ(dialog.directory(), folder.path("kurs/aufnahmen") + "/");
}

TEST_F(DirDlgTest, ADeletedFolderOpensAtItsNearestExistingParent) {
    // Removing aufnahmen also removes heute, so for kurs/aufnahmen/heute/ the nearest folder that
    // still exists is kurs.
    std::filesystem::remove_all(folder.path("kurs/aufnahmen"));
    const auto form = open(folder.path("kurs/aufnahmen/heute/"));
    EXPECT_EQ(form->currentPath(), folder.path("kurs"));
    EXPECT_EQ(treePath(*form).toStdString(), folder.path("kurs"));
    form->reject();
    EXPECT_FALSE(dialog.finishForm(*form, false));
    EXPECT_EQ(dialog.directory(), folder.path("kurs") + "/") << "the folder shown, also on Cancel";
}

TEST_F(DirDlgTest, ChoosingAnotherFolderInTheTree) {
    const auto form = open(folder.path("kurs"));
    const auto* model = static_cast<const QFileSystemModel*>(form->ShellTreeView1->model());
    // Setting the tree's current index fires currentChanged, which updates the label and
    // currentPath; the label check proves that path runs.
    form->ShellTreeView1->setCurrentIndex(model->index(QString::fromStdString(folder.path("kurs/aufnahmen/heute"))));
    EXPECT_EQ(form->LabelDirectory->text().toStdString(), folder.path("kurs/aufnahmen/heute"));
    dialog.finishForm(*form, true);
    EXPECT_EQ(dialog.directory(), folder.path("kurs/aufnahmen/heute") + "/");
}

TEST_F(DirDlgTest, TheWindowSizeIsKeptAndNeverTooSmall) {
    dialog.setWidth(600);
    dialog.setHeight(450);
    auto form = open(folder.path("kurs"));
    EXPECT_EQ(form->size(), QSize(600, 450));
    form->resize(700, 500);
    dialog.finishForm(*form, true);
    EXPECT_EQ(dialog.width(), 700);
    EXPECT_EQ(dialog.height(), 500);

    // 350 × 100 is below the form's minimum of at least 471 × 280 from keepMinimumSize, so Qt
    // enlarges the window rather than honouring the stored size.
    dialog.setWidth(350);
    dialog.setHeight(100);
    form = open(folder.path("kurs"));
    EXPECT_GE(form->width(), 471);
    EXPECT_GE(form->height(), 280);
}

TEST_F(DirDlgTest, ANewFolderIsMadeAndSelected) {
    const auto form = open(folder.path("kurs"));
    // The folder is made inside the current folder kurs and then selected; no message is raised on
    // success.
    EXPECT_TRUE(form->createFolder("Neu"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("kurs/Neu")));
    EXPECT_EQ(form->currentPath(), folder.path("kurs/Neu"));
    EXPECT_TRUE(recorded.messages().empty());
}

TEST_F(DirDlgTest, AFolderThatCannotBeMadeIsReported) {
    const auto form = open(folder.path("kurs"));
    form->setWindowTitle("Ordner");
    // "aufnahmen" already exists, so mkdir fails; "a/b", ".." and "" are refused earlier by
    // newFolderPath. Each case must raise exactly one message, captioned with the window title,
    // and leave the selection on kurs.
    for (const char* name : {"aufnahmen", "a/b", "..", ""}) {
        recorded.clear();
        EXPECT_FALSE(form->createFolder(name)) << name;
        ASSERT_EQ(recorded.messages().size(), 1u) << name;
        EXPECT_EQ(recorded.messages()[0].text, "Ordner konnte nicht angelegt werden");
        EXPECT_EQ(recorded.messages()[0].caption, "Ordner");
        EXPECT_EQ(form->currentPath(), folder.path("kurs"));
    }
    // Refusing "a/b" must not leave even its first part behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path("kurs/a")));
}

TEST_F(DirDlgTest, TheNewFolderPanelTakesEnterAndEscape) {
    const auto form = open(folder.path("kurs"));
    // openNewFolderPanel moves the focus into the edit, and the panel closes on FocusOut, so the
    // window has to be active before the keys are sent.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->SpeedButton1->click();
    EXPECT_TRUE(form->PanelNewFolder->isVisible());
    EXPECT_EQ(form->EditNewFolder->text(), "neuerOrdner");
    // The form's event filter takes Esc on the edit before QDialog can turn it into reject.
    QTest::keyClick(form->EditNewFolder, Qt::Key_Escape);
    EXPECT_FALSE(form->PanelNewFolder->isVisible());
    EXPECT_TRUE(form->isVisible()) << "Esc closed the panel, not the window";

    form->SpeedButton1->click();
    form->EditNewFolder->setText("Lektion 1");
    // Return on the edit makes the folder; the filter consumes it, so OK, the default button, is
    // not pressed.
    QTest::keyClick(form->EditNewFolder, Qt::Key_Return);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("kurs/Lektion 1")));
    EXPECT_EQ(form->currentPath(), folder.path("kurs/Lektion 1"));
    EXPECT_FALSE(form->PanelNewFolder->isVisible());
    EXPECT_TRUE(form->isVisible()) << "Enter made the folder, it did not press OK";
}

TEST_F(DirDlgTest, TheCaptionAndFontSize) {
    // The caption is given in CP1252 bytes, "\xFC" being ü, and must come out as the matching
    // Unicode title.
    dialog.setCaption("Ordner f\xFCr Aufnahmen");
    dialog.setFontSize(14);
    const auto form = open(folder.path("kurs"));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Ordner für Aufnahmen"));
    EXPECT_EQ(form->font().pointSize(), 14);
}

TEST_F(DirDlgTest, TheNewFolderButtonCanBeHidden) {
    dialog.setNewFolderVisible(false);
    const auto form = open(folder.path("kurs"));
    EXPECT_FALSE(form->SpeedButton1->isVisible());
}

}  // namespace
}  // namespace nerq::widgets
