#pragma once
// The help of the layout tool: one German page with a part for each help context (1000 the
// tool, 1010 the Cyrillic layouts, 1020 building an own layout), shown beside the tool.
#include <QWidget>

class QTextBrowser;

namespace nerq::klavimo {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page at the part of `context`; an unknown context shows it from the top.
    void showContext(int context);
    QTextBrowser& browser() { return *browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace nerq::klavimo
