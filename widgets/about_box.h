#pragma once
// The About box's window, built from the properties of a TAbout and laid out by layoutAbout.
#include <QDialog>
#include <functional>
#include <vector>

#include "widgets/about.h"

class QLabel;
class QPushButton;

namespace nerq::widgets {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const AboutProperties& properties, QWidget* owner, std::function<void()> onHelp);

    const AboutGeometry& aboutGeometry() const { return geometry_; }

private:
    // A part that is always there, with its place in the sizes and in the geometry.
    struct Part {
        QWidget* widget;
        Extent AboutParts::*extent;
        Box AboutGeometry::*box;
    };

    QLabel* label(const std::string& text, int pointSize, Extent AboutParts::*extent, Box AboutGeometry::*box,
                  const char* name);
    void addLink(const std::string& shown, const std::string& hint, const QString& url, Extent AboutParts::*extent,
                 Box AboutGeometry::*box, const char* name);
    QPushButton* button(const QString& text, const char* name);
    void layOut(AboutAlignment alignment);

    std::vector<Part> parts_;
    QLabel* instit_ = nullptr;  // none for an empty institution
    QPushButton* help_ = nullptr;  // none for help context 0
    Extent pictureSize_;
    AboutGeometry geometry_;
};

}  // namespace nerq::widgets
