#pragma once
// TDirDlg: the folder chooser component. Paths use "/"; after Execute, Directory ends in "/".
#include <QObject>
#include <QRect>
#include <memory>
#include <string>

class QWidget;

namespace nerq::widgets {

class TFormDirSel;

class TDirDlg : public QObject {
    Q_OBJECT
public:
    explicit TDirDlg(QWidget* owner = nullptr);

    void setDirectory(std::string directory) { directory_ = std::move(directory); }
    const std::string& directory() const { return directory_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }  // CP1252
    const std::string& caption() const { return caption_; }
    // Points; 0 keeps the desktop's size.
    void setFontSize(int points) { fontSize_ = points; }
    int fontSize() const { return fontSize_; }
    // The window's size, also as it was left at the end of the last Execute; 0 × 0 lets the
    // window choose.
    void setWidth(int width) { size_.setWidth(width); }
    int width() const { return size_.width(); }
    void setHeight(int height) { size_.setHeight(height); }
    int height() const { return size_.height(); }
    void setNewFolderVisible(bool visible) { newFolderVisible_ = visible; }
    bool newFolderVisible() const { return newFolderVisible_; }
    // Where the window was last left.
    QPoint lastPosition() const { return lastPosition_; }

    // Shows the chooser modally; true for OK. Directory becomes the folder chosen, also on Cancel.
    bool Execute();

    // The steps of Execute, for callers that show the window themselves.
    std::unique_ptr<TFormDirSel> createForm();
    bool finishForm(const TFormDirSel& form, bool accepted);

private:
    QWidget* owner_;
    std::string directory_;
    std::string caption_;
    int fontSize_ = 0;
    QSize size_{350, 400};
    bool newFolderVisible_ = true;
    QPoint lastPosition_;
};

}  // namespace nerq::widgets
