#pragma once
// Pictures for the page's tool bar and buttons. The player names its own pictures ("vp_ende",
// "Vp_OKBtn"); they are drawn from the desktop's icon theme, so the bar looks like the desktop's
// other programs; the keyboard, which the theme lacks, is drawn here. Any other name is looked
// up in the course's picture folder, else a neutral placeholder stands in.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>

namespace nerq::quorelview {

// The desktop icon for a picture the player names; a null icon for other names.
QIcon playerIcon(const std::string& picture);

// A short label for a button with a picture the player names ("vp_ende" → "Beenden"); empty for
// other names. The page's own text stays the button's tooltip.
QString playerLabel(const std::string& picture);

class CoursePictures {
public:
    // `courseDir` may be empty (no course registered): every picture is then a placeholder.
    explicit CoursePictures(std::string courseDir) : courseDir_(std::move(courseDir)) {}
    QPixmap picture(const std::string& name) const;

private:
    std::string courseDir_;
};

QPixmap placeholderPicture();

}  // namespace nerq::quorelview
