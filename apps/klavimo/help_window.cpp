/*
 * Opens a separate top-level window whose text browser is filled once from the bundled help page,
 * and scrolls that page to the anchor named after a help context number when asked.
 */
#include "apps/klavimo/help_window.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace nerq::klavimo {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("KlavimoHilfe");
    setWindowTitle("Hilfe");  // the program name follows
    browser_ = new QTextBrowser;
    browser_->setOpenExternalLinks(false);
    QFile page(":/klavimo/klavimo_hilfe.html");
    if (page.open(QIODevice::ReadOnly)) browser_->setHtml(QString::fromUtf8(page.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

void HelpWindow::showContext(int context) {
    // Scrolling to the top first means that a context without a matching anchor leaves the page at
    // its start.
    browser_->verticalScrollBar()->setValue(0);
    browser_->scrollToAnchor(QString::number(context));
    show();
    raise();
    activateWindow();
}

}  // namespace nerq::klavimo
