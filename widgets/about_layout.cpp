#include "widgets/about_layout.h"

#include <algorithm>

namespace nerq::widgets {
namespace {

constexpr int kMargin = 10;
constexpr int kFirstWidth = 360;
// Between the buttons and the small lines below them.
constexpr int kFooterGap = 6;

// Puts a box of that extent at the running position and moves the position below it.
Box stack(Extent extent, int left, int& y) {
    const Box box{left, y, extent.width, extent.height};
    y += extent.height;
    return box;
}

int centred(int clientWidth, int width) { return (clientWidth - width) / 2; }

int alignedLeft(AboutAlignment alignment, int clientWidth, int width) {
    switch (alignment) {
        case AboutAlignment::Left: return kMargin;
        case AboutAlignment::Right: return clientWidth - kMargin - width;
        case AboutAlignment::Centre: break;
    }
    return centred(clientWidth, width);
}

// The text lines as far as the e-mail line, from the top; returns the running position.
int stackLines(const AboutParts& parts, AboutGeometry& g) {
    int y = 12;
    g.icon = {kMargin, y, parts.icon.width, parts.icon.height};
    const int headLeft = g.icon.right() + kMargin;
    g.head1 = stack(parts.head1, headLeft, y);
    g.head2 = stack(parts.head2, headLeft, y);
    y = std::max(y, g.icon.bottom() + 2) + 10;
    g.picture = stack(parts.picture, 0, y);
    y += 12;
    if (parts.instit) g.instit = stack(*parts.instit, kMargin, y);
    g.copyright = stack(parts.copyright, kMargin, y);
    g.www = stack(parts.www, kMargin, y);
    g.email = stack(parts.email, kMargin, y);
    return y;
}

int neededWidth(const AboutParts& parts, const AboutGeometry& g) {
    int needed = kFirstWidth;
    for (const int width : {parts.head1.width, parts.instit.value_or(Extent{}).width, parts.copyright.width,
                            parts.www.width, parts.email.width})
        needed = std::max(needed, width + 42);
    for (const int right : {g.head2.right(), g.www.right(), g.email.right(), parts.picture.width})
        needed = std::max(needed, right);
    return needed;
}

// The buttons and the small lines below them, at the running position; returns the new one.
int placeFooter(const AboutParts& parts, AboutGeometry& g, int y) {
    const int buttonsTop = y + 10;
    int okRight = g.clientWidth - 20;
    int buttonsHeight = parts.ok.height;
    if (parts.help) {
        g.help = Box{g.clientWidth - kMargin - parts.help->width, buttonsTop, parts.help->width, parts.help->height};
        okRight = g.help->left - 20;
        buttonsHeight = std::max(buttonsHeight, parts.help->height);
    }
    g.ok = {okRight - parts.ok.width, buttonsTop, parts.ok.width, parts.ok.height};
    const int footerTop = buttonsTop + buttonsHeight + kFooterGap;
    g.systemLine = {kMargin, footerTop, parts.systemLine.width, parts.systemLine.height};
    g.versionDate = {g.clientWidth - kMargin - parts.versionDate.width, footerTop, parts.versionDate.width,
                     parts.versionDate.height};
    return footerTop + std::max(parts.systemLine.height, parts.versionDate.height);
}

// The head lines beside the icon, or centred when there is room; the others by the alignment.
void placeAcross(const AboutParts& parts, AboutGeometry& g) {
    const int beside = g.icon.right() + kMargin;
    for (Box* head : {&g.head1, &g.head2}) head->left = std::max(beside, centred(g.clientWidth, head->width));
    g.picture.left = centred(g.clientWidth, g.picture.width);
    for (Box* line : {g.instit ? &*g.instit : nullptr, &g.copyright, &g.www, &g.email})
        if (line) line->left = alignedLeft(parts.alignment, g.clientWidth, line->width);
}

}  // namespace

AboutGeometry layoutAbout(const AboutParts& parts) {
    AboutGeometry g;
    const int y = stackLines(parts, g);
    g.clientWidth = std::max(kFirstWidth, neededWidth(parts, g) + 20);
    g.clientHeight = placeFooter(parts, g, y) + 10;
    placeAcross(parts, g);
    return g;
}

}  // namespace nerq::widgets
