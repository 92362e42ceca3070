#pragma once
// A protocol box whose changes are collected and shown together later: the engine answers the
// viewer before any box is redrawn, and a flood of batches redraws the box once per update
// instead of once per line.
#include <QString>
#include <cstddef>

class QPlainTextEdit;

namespace nerq::vokara {

class ProtocolPane {
public:
    // keepStart: after an append the box shows the start of the lines, not the end of a long one.
    ProtocolPane(QPlainTextEdit* box, bool keepStart);

    // One line or several separated by "\n".
    void append(const QString& lines);
    void clear();
    // The lines the box holds once the pending changes are shown.
    std::size_t lineCount() const;
    bool hasPending() const { return cleared_ || !pending_.isEmpty(); }
    // Applies the pending changes to the box: a clear, then one append.
    void show();

private:
    QPlainTextEdit* box_;
    bool keepStart_;
    bool cleared_ = false;
    QString pending_;
    std::size_t pendingLines_ = 0;
    bool followEnd_ = true;  // the reader has not scrolled away from the newest line
};

}  // namespace nerq::vokara
