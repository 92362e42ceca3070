/*
 * Builds the About dialog from AboutProperties. Each text is cut to its limit and turned from
 * CP1252 into a label, link or button. Each part present in every box is recorded with member
 * pointers to its size in AboutParts and its place in AboutGeometry. Once all widgets exist,
 * layOut measures them, lets layoutAbout compute the geometry, moves each widget onto its box and
 * fixes the dialog's size. The institution label and help button are kept apart because they may
 * be absent. A link click opens the link and rejects the dialog, OK accepts it, and the help
 * button calls the given callback.
 */
#include "widgets/about_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "common/env/program_path.h"
#include "widgets/about_texts.h"
#include "widgets/centre_on.h"
#include "widgets/click_label.h"
#include "widgets/qt_text.h"

namespace nerq::widgets {
namespace {

constexpr int kTextSize = 12;
constexpr int kSmallSize = 9;

QString qt(std::string_view text) { return toQt(text, text::CodePage::Western1252); }

// Cuts by bytes, which for 8-bit text is by characters; shorter text is kept as it is.
std::string limited(const std::string& text, std::size_t length) { return text.substr(0, length); }

QPixmap applicationIcon(const QWidget& box) {
    const QIcon icon = QApplication::windowIcon();
    // Falls back to the style's information icon when the application has no window icon.
    return (icon.isNull() ? box.style()->standardIcon(QStyle::SP_MessageBoxInformation) : icon).pixmap(32, 32);
}

// A ".bmp" name is a file in the program's folder (an empty strip when it cannot be read);
// any other name a picture among the program's resources (nothing when there is none).
QPixmap aboutPicture(const std::string& name) {
    if (isBitmapFileName(name)) {
        QPixmap picture(QString::fromStdString(env::programDir() + name));
        // An unreadable file still yields a 280 by 5 transparent strip, so the layout keeps room
        // for the picture.
        if (picture.isNull()) {
            picture = QPixmap(280, 5);
            picture.fill(Qt::transparent);
        }
        return picture;
    }
    // A missing resource gives a null pixmap, whose width and height of 0 then go into
    // pictureSize_.
    return QPixmap(":/" + QString::fromStdString(name));
}

Extent extentOf(const QWidget* widget) { return {widget->sizeHint().width(), widget->sizeHint().height()}; }

void setBox(QWidget* widget, const Box& box) { widget->setGeometry(box.left, box.top, box.width, box.height); }

void setPointSize(QWidget* widget, int pointSize) {
    QFont font = widget->font();
    font.setPointSize(pointSize);
    widget->setFont(font);
}

}  // namespace

AboutBox::AboutBox(const AboutProperties& p, QWidget* owner, std::function<void()> onHelp)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(qt(limited(p.caption, 80)));
    auto* icon = new QLabel(this);
    icon->setPixmap(applicationIcon(*this));
    // The icon has no text, so it is recorded directly instead of through label.
    parts_.push_back({icon, &AboutParts::icon, &AboutGeometry::icon});
    label(limited(p.head1, 80), kTextSize, &AboutParts::head1, &AboutGeometry::head1, "head1");
    label(secondHeadLine(limited(p.head2, 80), p.fileVersion), kTextSize, &AboutParts::head2, &AboutGeometry::head2,
          "head2");
    const QPixmap picture = aboutPicture(p.imageName);
    pictureSize_ = {picture.width(), picture.height()};
    // Point size 0 keeps the default font; the label only carries the picture.
    label({}, 0, &AboutParts::picture, &AboutGeometry::picture, "picture")->setPixmap(picture);
    if (const std::string instit = limited(p.instit, 80); !instit.empty()) {
        instit_ = new QLabel(qt(instit), this);
        instit_->setObjectName("instit");
        setPointSize(instit_, kTextSize);
    }
    label(copyrightWithYear(limited(p.copyright, 80), p.fileYear), kTextSize, &AboutParts::copyright,
          &AboutGeometry::copyright, "copyright");
    const std::string www = limited(p.www, 80), eMail = limited(p.eMail, 120);
    addLink(www, p.hintWWW.empty() ? "Hier finden Sie weitere Informationen im Internet." : p.hintWWW, qt(www),
            &AboutParts::www, &AboutGeometry::www, "www");
    // The link opens the full address, while shownEmail decides what the label shows.
    addLink(shownEmail(eMail), p.hintEmail.empty() ? "Eine Email an den Programmautor senden..." : p.hintEmail,
            qt("mailto:" + eMail), &AboutParts::email, &AboutGeometry::email, "email");
    // Without a help context no button is made, so onHelp is never called.
    if (p.helpContext != 0) {
        help_ = button(qt(p.helpBtnText), "help");
        connect(help_, &QPushButton::clicked, this, std::move(onHelp));
    }
    QPushButton* ok = button("OK", "ok");
    ok->setDefault(true);
    // Accepting is what makes Execute return true; the links call reject instead.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    parts_.push_back({ok, &AboutParts::ok, &AboutGeometry::ok});
    label(runningSystemLine(), kSmallSize, &AboutParts::systemLine, &AboutGeometry::systemLine,
          "systemLine");
    label(p.versionDate, kSmallSize, &AboutParts::versionDate, &AboutGeometry::versionDate, "versionDate");
    // Runs last, since it measures every widget made above.
    layOut(p.alignment);
    // Without an owner the box is centred on the active window.
    centreOn(*this, owner ? owner : QApplication::activeWindow());
}

QLabel* AboutBox::label(const std::string& text, int pointSize, Extent AboutParts::*extent, Box AboutGeometry::*box,
                        const char* name) {
    auto* made = new QLabel(qt(text), this);
    made->setObjectName(name);
    if (pointSize != 0) setPointSize(made, pointSize);
    parts_.push_back({made, extent, box});
    return made;
}

void AboutBox::addLink(const std::string& shown, const std::string& hint, const QString& url,
                       Extent AboutParts::*extent, Box AboutGeometry::*box, const char* name) {
    auto* link = new ClickLabel(qt(shown), this);
    link->setObjectName(name);
    setPointSize(link, kTextSize);
    link->setToolTip(qt(hint));
    connect(link, &ClickLabel::clicked, this, [this, url] {
        QDesktopServices::openUrl(QUrl(url));
        // Closing after opening the link makes Execute report false.
        reject();
    });
    parts_.push_back({link, extent, box});
}

QPushButton* AboutBox::button(const QString& text, const char* name) {
    auto* made = new QPushButton(text, this);
    made->setObjectName(name);
    return made;
}

void AboutBox::layOut(AboutAlignment alignment) {
    AboutParts sizes;
    sizes.alignment = alignment;
    for (const Part& part : parts_) sizes.*part.extent = extentOf(part.widget);
    sizes.picture = pictureSize_;  // an empty label still claims a few pixels
    if (instit_) sizes.instit = extentOf(instit_);
    if (help_) sizes.help = extentOf(help_);
    geometry_ = layoutAbout(sizes);
    // Each widget then goes to the box that its other member pointer names in the computed
    // geometry.
    for (const Part& part : parts_) setBox(part.widget, geometry_.*part.box);
    if (instit_) setBox(instit_, *geometry_.instit);
    if (help_) setBox(help_, *geometry_.help);
    // Fixed to the computed client size, so the box cannot be resized.
    setFixedSize(geometry_.clientWidth, geometry_.clientHeight);
}

}  // namespace nerq::widgets
