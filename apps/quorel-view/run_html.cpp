/*
 * Turns page text runs into styled HTML spans for labels and into plain text for button labels.
 * Each run's half-point size is scaled against the desktop font through shownPoints.
 */
#include "apps/quorel-view/run_html.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <algorithm>

namespace nerq::quorelview {
namespace {

using namespace viewer;

// The page's 20 half points (10 pt) map to the desktop's text size.
constexpr int kPageTextHalfPoints = 20;
constexpr double kSmallestPoints = 8.0;
// A tab moves on to the next stop of this many blanks' width.
const QString kTabHtml = QString("&nbsp;").repeated(6);

// Our small style sheet for the authors' character styles.
QString styleCss(CharStyle style) {
    switch (style) {
    case CharStyle::Emphasis: return "font-weight:600; color:#1f3f7a;";
    case CharStyle::Term: return "font-style:italic;";
    case CharStyle::Russian: return "color:#5a2d0c;";
    case CharStyle::Quiet: return "color:#707070;";
    case CharStyle::None: break;
    }
    return {};
}

QString runHtml(const TextRun& run) {
    const CharFormat& f = run.format;
    QString css =
        QString("font-size:%1pt;").arg(shownPoints(f.halfPoints, QApplication::font().pointSizeF()), 0, 'f', 1);
    if (f.bold) css += "font-weight:600;";
    if (f.italic) css += "font-style:italic;";
    if (f.underline) css += "text-decoration:underline;";
    if (f.colour) css += QString("color:%1;").arg(QColor(f.colour->red, f.colour->green, f.colour->blue).name());
    // The character style comes last, so under CSS's later-wins rule its colour overrides the
    // run's own colour.
    css += styleCss(f.style);
    QString text = QString::fromStdString(run.text).toHtmlEscaped();
    // Escaping first keeps the ampersand of &nbsp; intact. Each pair of blanks becomes a
    // non-breaking space and a blank, so a double space survives instead of collapsing to one in
    // rich text.
    text.replace("  ", "&nbsp; ");
    return "<span style=\"" + css + "\">" + text + "</span>";
}

}  // namespace

double shownPoints(int halfPoints, double desktopPoints) {
    // A font sized in pixels reports no point size; 10 pt is used then.
    if (desktopPoints <= 0) desktopPoints = 10.0;
    // 24 half points on a 10 pt desktop give 12 pt; 12 half points would give 6 pt and are raised
    // to 8.
    return std::max(kSmallestPoints, desktopPoints * halfPoints / kPageTextHalfPoints);
}

QString runsToHtml(const std::vector<Inline>& items, std::size_t begin, std::size_t end) {
    QString html;
    for (std::size_t i = begin; i < end && i < items.size(); ++i) {
        if (const auto* run = std::get_if<TextRun>(&items[i])) html += runHtml(*run);
        else if (std::holds_alternative<Tab>(items[i])) html += kTabHtml;
    }
    return html;
}

QString runsToPlain(const std::vector<Inline>& items, std::size_t begin, std::size_t end) {
    QString plain;
    for (std::size_t i = begin; i < end && i < items.size(); ++i) {
        if (const auto* run = std::get_if<TextRun>(&items[i])) plain += QString::fromStdString(run->text);
        else if (std::holds_alternative<Tab>(items[i])) plain += ' ';
    }
    // simplified() trims the text and collapses runs of whitespace, so a button label never starts
    // or ends with blanks.
    return plain.simplified();
}

}  // namespace nerq::quorelview
