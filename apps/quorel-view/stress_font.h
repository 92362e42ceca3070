#pragma once
// A font that shows a stress mark over a Russian vowel. Some common sans fonts carry the
// combining acute but draw nothing for it after a Cyrillic letter, so the learner would not see
// the stress the page or the keyboard put there; each candidate is tried by drawing.
#include <QFont>

namespace nerq::quorelview {

// `base` when it shows the mark, else the first installed candidate that does (same size).
QFont stressCapableFont(const QFont& base);

}  // namespace nerq::quorelview
