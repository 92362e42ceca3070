/*
 * Runs the folder chooser in two steps around a modal exec: createForm builds a TFormDirSel from
 * the stored settings, and finishForm copies the window's position, size and folder back, so these
 * carry over from one Execute to the next. Callers that show the form themselves must still call
 * finishForm to get the result.
 */
#include "widgets/dir_dlg.h"

#include "widgets/centre_on.h"
#include "widgets/folder_path.h"
#include "widgets/form_dir_sel.h"
#include "widgets/qt_text.h"

namespace nerq::widgets {

TDirDlg::TDirDlg(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TDirDlg::Execute() {
    const auto form = createForm();
    const bool accepted = form->exec() == QDialog::Accepted;
    return finishForm(*form, accepted);
}

std::unique_ptr<TFormDirSel> TDirDlg::createForm() {
    auto form = std::make_unique<TFormDirSel>(owner_, directory_);
    form->setWindowTitle(toQt(caption_, text::CodePage::Western1252));
    if (fontSize_ != 0) {
        QFont font = form->font();
        font.setPointSize(fontSize_);
        form->setFont(font);
    }
    form->setNewFolderVisible(newFolderVisible_);
    if (size_.width() != 0 || size_.height() != 0) form->resize(size_);
    centreOn(*form, owner_);
    return form;
}

bool TDirDlg::finishForm(const TFormDirSel& form, bool accepted) {
    lastPosition_ = form.pos();
    size_ = form.size();
    // Taken whether OK or Cancel was pressed, so Cancel also moves Directory to the folder shown.
    directory_ = withTrailingSlash(form.currentPath());
    return accepted;
}

}  // namespace nerq::widgets
