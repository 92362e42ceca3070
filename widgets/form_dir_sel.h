#pragma once
// TFormDirSel: the folder chooser's window - the folder tree, the current path above it, and
// below it a panel for making a new folder beside OK and Cancel.
#include <QDialog>
#include <string>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;

namespace nerq::widgets {

class TFormDirSel : public QDialog {
    Q_OBJECT
public:
    // Opens at `directory`, or at the nearest folder above it that exists.
    TFormDirSel(QWidget* owner, const std::string& directory);

    // The folder selected in the tree, without a trailing "/".
    const std::string& currentPath() const { return currentPath_; }
    void setNewFolderVisible(bool visible);

    // Makes the folder `name` in the current one and selects it; a name that cannot be made
    // there shows "Ordner konnte nicht angelegt werden". True when the folder was made.
    bool createFolder(const QString& name);

    QTreeView* ShellTreeView1 = nullptr;
    QLabel* LabelDirectory = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* PanelNewFolder = nullptr;
    QLineEdit* EditNewFolder = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeTopPanel();
    QWidget* makeBottomPanel();
    void makeTree();
    void select(const std::string& folder);
    void selectionChanged();
    void followSelectionUntilTouched();
    void followSelection();
    void openNewFolderPanel();
    void closeNewFolderPanel();
    void showContextMenu(const QPoint& at);
    void keepMinimumSize();

    QFileSystemModel* model_ = nullptr;
    std::string startFolder_;
    std::string currentPath_;
    bool followSelection_ = true;
};

}  // namespace nerq::widgets
