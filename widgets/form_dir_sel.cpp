/*
 * Builds the folder chooser's window: a path label on top, a tree of folders from a
 * QFileSystemModel rooted at "/", and a bottom row with the new-folder button, its hidden name
 * panel, Cancel and OK. currentPath_ is the state shared by all parts: select sets it from code,
 * selectionChanged from the tree, and createFolder reads it as the parent. The start folder is
 * resolved in the constructor but applied only once, when the window is first shown. Event filters
 * on the tree end the automatic scrolling on user input and give Enter, Esc and focus loss on the
 * name edit their own meaning.
 */
#include "widgets/form_dir_sel.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/env/message_box.h"
#include "widgets/folder_path.h"
#include "widgets/qt_text.h"

namespace nerq::widgets {
namespace {

// Return and the keypad Enter count alike.
bool isEnterOrEscape(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Only these three count as the user taking over; mouse moves and hovering do not.
bool isUserInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::KeyPress: return true;
        default: return false;
    }
}

}  // namespace

TFormDirSel::TFormDirSel(QWidget* owner, const std::string& directory)
    : QDialog(owner), startFolder_(nearestExistingFolder(directory)) {
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTopPanel());
    // makeTree must run before the tree is added, since it is what creates ShellTreeView1.
    makeTree();
    layout->addWidget(ShellTreeView1, 1);
    layout->addWidget(makeBottomPanel());
    // Runs last, because it reads the size hints of buttons made in makeBottomPanel.
    keepMinimumSize();
}

QWidget* TFormDirSel::makeTopPanel() {
    LabelDirectory = new QLabel(this);
    LabelDirectory->setObjectName("LabelDirectory");
    LabelDirectory->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return LabelDirectory;
}

void TFormDirSel::makeTree() {
    model_ = new QFileSystemModel(this);
    // Shows only folders and drives, without the "." and ".." entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(false);  // folder names can be edited in the tree
    // Rooting the model at "/" lets index() find any absolute path that select is given.
    model_->setRootPath("/");
    ShellTreeView1 = new QTreeView(this);
    ShellTreeView1->setObjectName("ShellTreeView1");
    ShellTreeView1->setModel(model_);
    // Leaves only the name column; size, type and date are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) ShellTreeView1->hideColumn(column);
    ShellTreeView1->setHeaderHidden(true);
    // Because the model is not read-only, an edit started by the edit key or a click on the
    // selected row renames the folder on disk.
    ShellTreeView1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    ShellTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ShellTreeView1, &QWidget::customContextMenuRequested, this, &TFormDirSel::showContextMenu);
    // Every change of the tree's current row, from the user or from setCurrentIndex, reaches
    // selectionChanged.
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFormDirSel::selectionChanged);
    followSelectionUntilTouched();
}

void TFormDirSel::followSelectionUntilTouched() {
    connect(model_, &QFileSystemModel::rowsInserted, this, &TFormDirSel::followSelection);
    connect(model_, &QFileSystemModel::layoutChanged, this, &TFormDirSel::followSelection);
    // The viewport gets mouse clicks and wheel turns, the scroll bar its own clicks, and the tree
    // itself its keys; each needs the filter.
    for (QObject* touched : {static_cast<QObject*>(ShellTreeView1), static_cast<QObject*>(ShellTreeView1->viewport()),
                             static_cast<QObject*>(ShellTreeView1->verticalScrollBar())})
        touched->installEventFilter(this);
}

QWidget* TFormDirSel::makeBottomPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton1->setToolTip("neuen Ordner anlegen");
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormDirSel::openNewFolderPanel);
    row->addWidget(SpeedButton1);

    PanelNewFolder = new QWidget(panel);
    PanelNewFolder->setObjectName("PanelNewFolder");
    auto* newFolderRow = new QHBoxLayout(PanelNewFolder);
    newFolderRow->setContentsMargins(0, 0, 0, 0);
    newFolderRow->addWidget(new QLabel("Neuer Ordner:", PanelNewFolder));
    EditNewFolder = new QLineEdit("neuerOrdner", PanelNewFolder);
    EditNewFolder->setObjectName("EditNewFolder");
    // The filter gives Enter, Esc and FocusOut on the edit their panel meaning.
    EditNewFolder->installEventFilter(this);
    newFolderRow->addWidget(EditNewFolder, 1);
    PanelNewFolder->hide();
    row->addWidget(PanelNewFolder, 1);
    row->addStretch();

    ButtonCancel = new QPushButton("Abbrechen", panel);
    ButtonOk = new QPushButton("OK", panel);
    // As default button, OK takes Enter pressed anywhere in the dialog, which is why the filter
    // must consume Enter on the name edit.
    ButtonOk->setDefault(true);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(ButtonCancel);
    row->addWidget(ButtonOk);
    return panel;
}

void TFormDirSel::keepMinimumSize() {
    // Cancel's width stands in for both push buttons, plus the tool button and 40 for margins:
    // with hints of 80 and 30 that gives 230, so 471 wins.
    const int buttons = 2 * ButtonCancel->sizeHint().width() + SpeedButton1->sizeHint().width() + 40;
    setMinimumSize(std::max(471, buttons), 280);
}

// A larger font makes larger buttons, which the window must still hold.
void TFormDirSel::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // keepMinimumSize reads ButtonCancel, which is null until makeBottomPanel has run.
    if (event->type() == QEvent::FontChange && ButtonCancel != nullptr) keepMinimumSize();
}

void TFormDirSel::setNewFolderVisible(bool visible) { SpeedButton1->setVisible(visible); }

void TFormDirSel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Cleared afterwards, so a later hide and show does not jump back to the start folder; when
    // nothing existed it stays empty and no folder is selected.
    if (!startFolder_.empty()) select(startFolder_);
    startFolder_.clear();
}

void TFormDirSel::select(const std::string& folder) {
    const QModelIndex index = model_->index(QString::fromStdString(folder));
    // The path and label are set even when the model has no index for it yet; only the tree then
    // stays where it was.
    currentPath_ = folder;
    LabelDirectory->setText(QString::fromStdString(folder));
    if (!index.isValid()) return;
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// The folders are read in the background and sorted as they arrive, which moves the rows: until
// the user takes over the tree, the selection is brought back into view.
void TFormDirSel::followSelection() {
    if (followSelection_)
        ShellTreeView1->scrollTo(ShellTreeView1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TFormDirSel::selectionChanged() {
    const QModelIndex index = ShellTreeView1->currentIndex();
    // An invalid index, as when the selection is cleared, leaves the last path in place.
    if (!index.isValid()) return;
    currentPath_ = model_->filePath(index).toStdString();
    LabelDirectory->setText(model_->filePath(index));
}

bool TFormDirSel::createFolder(const QString& name) {
    // With currentPath_ "/home/anna" and name "Neu" this gives "/home/anna/Neu"; a refused name
    // gives no path, and then mkdir is never tried.
    const auto path = newFolderPath(currentPath_, name.toStdString());
    const QModelIndex parent = model_->index(QString::fromStdString(currentPath_));
    // mkdir yields an invalid index when the folder cannot be made, as for a name that already
    // exists.
    const QModelIndex made = path && parent.isValid() ? model_->mkdir(parent, name) : QModelIndex();
    if (!made.isValid()) {
        env::messageBox("Ordner konnte nicht angelegt werden", env::BoxButtons::Ok,
                        fromQt(windowTitle(), text::CodePage::Western1252));
        return false;
    }
    // path is set whenever made is valid, because mkdir ran only when it was.
    select(*path);
    // Moving the focus off the edit also closes the new-folder panel through its FocusOut.
    ShellTreeView1->setFocus();
    return true;
}

void TFormDirSel::openNewFolderPanel() {
    PanelNewFolder->show();
    PanelNewFolder->raise();
    EditNewFolder->setFocus();
    EditNewFolder->selectAll();
}

void TFormDirSel::closeNewFolderPanel() { PanelNewFolder->hide(); }

// Any click, wheel or key in the tree ends the following of the selection. While the new-folder
// panel is open, Enter makes the folder and Esc closes the panel; neither reaches OK and Cancel.
bool TFormDirSel::eventFilter(QObject* watched, QEvent* event) {
    if (isUserInput(event) && watched != EditNewFolder) followSelection_ = false;
    if (watched == EditNewFolder && isEnterOrEscape(event)) {
        // Return and Enter make the folder; Esc only closes the panel. Returning true keeps the
        // key from the dialog, so it neither accepts nor rejects.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) createFolder(EditNewFolder->text());
        closeNewFolderPanel();
        return true;
    }
    // Clicking elsewhere closes the panel, but the event still goes on to the base class.
    if (watched == EditNewFolder && event->type() == QEvent::FocusOut) closeNewFolderPanel();
    return QDialog::eventFilter(watched, event);
}

void TFormDirSel::showContextMenu(const QPoint& at) {
    const QModelIndex index = ShellTreeView1->indexAt(at);
    if (!index.isValid()) return;
    // The row under the pointer becomes current first, so the new folder is made inside it.
    ShellTreeView1->setCurrentIndex(index);
    QMenu menu(this);
    // A fixed name, so a second use in the same folder fails and shows the message.
    menu.addAction("&Neuen Ordner anlegen", this, [this] { createFolder("Neuer Ordner"); });
    menu.exec(ShellTreeView1->viewport()->mapToGlobal(at));
}

}  // namespace nerq::widgets
