#pragma once
// A page's body as widgets: paragraphs of text, the page's frames (the question, the solution
// box, the hint box), pictures, input fields, choice buttons and macro buttons. What the learner
// types and picks goes straight into the page's session.
#include <QWidget>
#include <functional>
#include <vector>

#include "viewer/page_session.h"

class QAbstractButton;

namespace nerq::quorelview {

// The picture a page names, from the course's picture folder, else a neutral placeholder.
using PictureSource = std::function<QPixmap(const std::string& name)>;

class PageView : public QWidget {
public:
    PageView(viewer::PageSession& session, const PictureSource& pictures, QWidget* parent = nullptr);

    void focusField(std::size_t index);
    void showChoices(const std::vector<bool>& states);
    // The choice with this key ("1"): toggles it; false when none has the key.
    bool pressChoiceKey(const QString& key);

private:
    class Builder;

    viewer::PageSession& session_;
    std::vector<QWidget*> fields_;
    std::vector<QAbstractButton*> choices_;
    std::vector<QString> choiceKeys_;
};

}  // namespace nerq::quorelview
