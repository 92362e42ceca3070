/*
 * Builds a page's widgets once, in the constructor, through the nested Builder, and afterwards
 * only reaches back into what it built. Builder walks the session's paragraphs in order, opens a
 * new framed box whenever the frame kind changes, and turns each paragraph into one wrapping label
 * or a row of widgets. Field boxes and choice buttons are appended to fields_, choices_ and
 * choiceKeys_ in build order, which is the index focusField, showChoices and pressChoiceKey take.
 * Their callbacks hold the session by reference, so the session must outlive the view.
 */
#include "apps/quorel-view/page_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "apps/quorel-view/field_boxes.h"
#include "apps/quorel-view/run_html.h"

namespace nerq::quorelview {
namespace {

using namespace viewer;

// A field with no width of its own gets 20 characters, and any field is at least 6 wide, so a
// field of width 3 is laid out as 6.
constexpr int kDefaultFieldChars = 20;
constexpr int kMinFieldChars = 6;

// The look of the page's frames: quiet colours that tell the parts apart.
QString frameStyle(Frame frame) {
    // The ID selector keeps the border to the box itself: the sheet also reaches the labels
    // inside, which are QFrames too, and a bare QFrame selector would frame each of them.
    switch (frame) {
    case Frame::Page: return "QFrame#frame { border: 1px solid #b8c4d6; border-radius: 4px; background: #f7f9fc; }";
    case Frame::Solution: return "QFrame#frame { border: 1px solid #d9b44a; border-radius: 4px; background: #fff8e1; }";
    case Frame::Hint: return "QFrame#frame { border: 1px solid #8fbf8f; border-radius: 4px; background: #eef7ee; }";
    case Frame::None: break;
    }
    return {};
}

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

QLabel* textLabel(const QString& html, Align align) {
    auto* label = new QLabel(html);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(alignmentOf(align) | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// True when every item is a text run or a tab, so the paragraph can be a single wrapping label
// instead of a row.
bool onlyText(const Paragraph& p) {
    for (const Inline& item : p.items)
        if (!std::holds_alternative<TextRun>(item) && !std::holds_alternative<Tab>(item)) return false;
    return true;
}

}  // namespace

class PageView::Builder {
public:
    Builder(PageView& view, const PictureSource& pictures) : view_(view), pictures_(pictures) {}

    void build() {
        auto* layout = new QVBoxLayout(&view_);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->setSpacing(4);
        QVBoxLayout* target = layout;
        Frame current = Frame::None;
        for (const Paragraph& p : view_.session_.page().paragraphs) {
            // A change of frame opens a fresh box, even for a kind seen before. Frames Page, Page,
            // None, Hint give one Page box holding two paragraphs, then one paragraph on the page
            // itself, then a Hint box.
            if (p.frame != current) {
                current = p.frame;
                target = current == Frame::None ? layout : framed(layout, current);
            }
            target->addWidget(paragraph(p));
        }
        layout->addStretch(1);
    }

private:
    QVBoxLayout* framed(QVBoxLayout* outer, Frame frame) {
        auto* box = new QFrame;
        box->setObjectName("frame");
        box->setStyleSheet(frameStyle(frame));
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(10, 8, 10, 8);
        inner->setSpacing(4);
        outer->addSpacing(4);
        outer->addWidget(box);
        return inner;
    }

    QWidget* paragraph(const Paragraph& p) {
        // An empty paragraph is a blank line half the view's font height tall.
        if (p.items.empty()) {
            auto* gap = new QWidget;
            gap->setFixedHeight(view_.fontMetrics().height() / 2);
            return gap;
        }
        if (onlyText(p)) return textLabel(runsToHtml(p.items, 0, p.items.size()), p.align);
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        // Left alignment puts stretch only after the items, Right only before them, and Centre on
        // both sides.
        if (p.align != Align::Left) layout->addStretch(1);
        for (std::size_t i = 0; i < p.items.size();) i = addItem(*layout, p, i);
        if (p.align != Align::Right) layout->addStretch(1);
        return row;
    }

    // Adds the item at `i` (with the text that belongs to it) and gives the next index.
    std::size_t addItem(QHBoxLayout& layout, const Paragraph& p, std::size_t i) {
        const Inline& item = p.items[i];
        if (const auto* field = std::get_if<InputField>(&item)) {
            // Multi-line fields and fields without a fixed width get stretch 1 and take the row's
            // spare room; fixed-width lines keep their size.
            layout.addWidget(fieldBox(*field), field->lines > 1 || field->widthChars == 0 ? 1 : 0);
            return i + 1;
        }
        if (const auto* choice = std::get_if<Choice>(&item)) {
            // The text after a choice up to the next widget is its label.
            std::size_t end = i + 1;
            while (end < p.items.size() &&
                   (std::holds_alternative<TextRun>(p.items[end]) || std::holds_alternative<Tab>(p.items[end])))
                ++end;
            layout.addWidget(choiceButton(*choice, runsToPlain(p.items, i + 1, end)), 1);
            // The label's runs are consumed here, so the returned index skips them and they are
            // not drawn again as a separate label.
            return end;
        }
        if (const auto* button = std::get_if<MacroButton>(&item)) {
            layout.addWidget(macroButton(*button));
            return i + 1;
        }
        if (const auto* picture = std::get_if<Picture>(&item)) {
            auto* label = new QLabel;
            label->setPixmap(pictures_(picture->name));
            label->setToolTip(QString::fromStdString(picture->name));
            layout.addWidget(label);
            return i + 1;
        }
        // Consecutive runs and tabs become one label that does not wrap, so it stays on the row
        // beside its widgets.
        std::size_t end = i;
        while (end < p.items.size() &&
               (std::holds_alternative<TextRun>(p.items[end]) || std::holds_alternative<Tab>(p.items[end])))
            ++end;
        QLabel* label = textLabel(runsToHtml(p.items, i, end), Align::Left);
        label->setWordWrap(false);
        layout.addWidget(label);
        return end;
    }

    QWidget* fieldBox(const InputField& field) {
        PageSession& session = view_.session_;
        const std::size_t index = field.index;
        FieldEvents events;
        // The callbacks carry the field's index from the page model, not its position in fields_.
        events.edited = [&session, index](const std::string& value8) { session.setFieldText(index, value8); };
        events.focused = [&session, index] { session.focusField(index); };
        events.confirmed = [&session, index] { session.confirmField(index); };
        QWidget* box = nullptr;
        if (field.lines > 1) {
            box = new FieldTextBox(field.cyrillic, field.value8, field.lines, std::move(events));
        } else {
            auto* line = new FieldLineEdit(field.cyrillic, field.value8, std::move(events));
            // With no width the field gets 20 characters; if U+0448 is 10 px wide, the minimum
            // width is 10 × 21 + 12 = 222 px.
            const int chars = std::max(field.widthChars > 0 ? field.widthChars : kDefaultFieldChars, kMinFieldChars);
            // Room for one character more than the field takes, in the widest letters it may hold.
            line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QChar(0x0448)) * (chars + 1) + 12);
            // A fixed width also caps the box at its minimum, so it neither grows nor shrinks.
            if (field.widthChars > 0) line->setMaximumWidth(line->minimumWidth());
            box = line;
        }
        QStringList tips;
        // A field that is neither Cyrillic nor multi-line gets an empty tooltip.
        if (field.cyrillic) tips << "Russisch: Strg+K kyrillisch, Strg+L lateinisch, Taste ´ Betonung";
        if (field.lines > 1) tips << "Strg+Enter gibt die Antwort ab";
        box->setToolTip(tips.join('\n'));
        view_.fields_.push_back(box);
        return box;
    }

    QAbstractButton* choiceButton(const Choice& choice, const QString& label) {
        QAbstractButton* button = choice.radio ? static_cast<QAbstractButton*>(new QRadioButton(label))
                                               : static_cast<QAbstractButton*>(new QCheckBox(label));
        if (choice.radio) {
            // There is one group per page, made on the first radio and owned by the view.
            // QButtonGroup is exclusive by default, so all radios on the page exclude each other,
            // whichever paragraph they sit in; check boxes stay ungrouped.
            if (!radios_) radios_ = new QButtonGroup(&view_);
            radios_->addButton(button);
        }
        button->setToolTip(QString("Taste %1").arg(QString::fromStdString(choice.key)));
        PageSession& session = view_.session_;
        const std::size_t index = choice.index;
        // Every toggle reaches the session, whether the learner clicks or pressChoiceKey calls
        // click().
        QObject::connect(button, &QAbstractButton::toggled, &view_,
                         [&session, index](bool on) { session.setChoice(index, on); });
        // choices_ and choiceKeys_ grow together, so one index finds both a button and its key.
        view_.choices_.push_back(button);
        view_.choiceKeys_.push_back(QString::fromStdString(choice.key));
        return button;
    }

    QPushButton* macroButton(const MacroButton& b) {
        // A first macro named ShowSol only chooses the fallback caption when the page gives none.
        const bool solution = !b.macros.empty() && b.macros.front().name == "ShowSol";
        QString caption = QString::fromStdString(b.caption).simplified();
        if (caption.isEmpty()) caption = solution ? "Lösung zeigen" : "Weiter";
        auto* button = new QPushButton(caption);
        if (!b.picture.empty()) button->setIcon(QIcon(pictures_(b.picture)));
        button->setStyleSheet("QPushButton { text-align: left; padding: 4px 10px; }");
        PageSession& session = view_.session_;
        const MacroList macros = b.macros;
        QObject::connect(button, &QPushButton::clicked, &view_, [&session, macros] { session.run(macros); });
        return button;
    }

    PageView& view_;
    const PictureSource& pictures_;
    QButtonGroup* radios_ = nullptr;
};

PageView::PageView(PageSession& session, const PictureSource& pictures, QWidget* parent)
    : QWidget(parent), session_(session) {
    Builder(*this, pictures).build();
}

void PageView::focusField(std::size_t index) {
    if (index < fields_.size()) fields_[index]->setFocus(Qt::OtherFocusReason);
}

void PageView::showChoices(const std::vector<bool>& states) {
    for (std::size_t i = 0; i < choices_.size() && i < states.size(); ++i) {
        // Blocking signals keeps the toggled handler from writing these states back into the
        // session.
        const QSignalBlocker block(choices_[i]);
        choices_[i]->setChecked(states[i]);
    }
}

bool PageView::pressChoiceKey(const QString& key) {
    // Only the first button with the key is pressed.
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choiceKeys_[i] != key) continue;
        choices_[i]->click();
        choices_[i]->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return false;
}

}  // namespace nerq::quorelview
