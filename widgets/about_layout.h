#pragma once
// Where everything of the About box goes, computed from the measured sizes of its parts; the
// dialog only places its labels on these boxes.
#include <optional>

namespace nerq::widgets {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

enum class AboutAlignment { Left, Right, Centre };

struct AboutParts {
    Extent icon;
    Extent head1;
    Extent head2;
    Extent picture;
    std::optional<Extent> instit;  // none for an empty institution
    Extent copyright;
    Extent www;
    Extent email;
    std::optional<Extent> help;  // none for help context 0
    Extent ok;
    Extent systemLine;
    Extent versionDate;
    AboutAlignment alignment = AboutAlignment::Centre;
};

struct AboutGeometry {
    Box icon;
    Box head1;
    Box head2;
    Box picture;
    std::optional<Box> instit;
    Box copyright;
    Box www;
    Box email;
    std::optional<Box> help;
    Box ok;
    Box systemLine;
    Box versionDate;
    int clientWidth = 0;
    int clientHeight = 0;
};

AboutGeometry layoutAbout(const AboutParts& parts);

}  // namespace nerq::widgets
