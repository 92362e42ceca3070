#pragma once
// Reads the lines of an exercise file into a book: the frame, then one problem per "\page".
// Every fault is thrown as a KeyFault; lineNumber() tells where the reading stood.
#include <initializer_list>
#include <string>
#include <string_view>

#include "player/book/file_header.h"
#include "player/book/key_buch.h"
#include "player/book/key_lines.h"

namespace nerq::player {

// Reads `content` as the exercise file book.filePath into the cleared book, which keeps the bytes
// in fileText. Returns 0 or the first fault as error number + 50 × line.
int readKeyText(TKeyBuch& book, std::string content);

class BookReader {
public:
    BookReader(TKeyBuch& book, std::string_view content) : book_(book), lines_(content) {}

    void read();
    int lineNumber() const { return lines_.lineNumber(); }

private:
    void readFrame();
    void readProblem();
    void readTextPage(TFrage& problem);
    void readExercise(TFrage& problem, ProblemSource& source);
    void readQuestionAndMenu(TFrage& problem, ProblemSource& source);
    void readHint(TFrage& problem);
    void readMask(TFrage& problem);
    void readSolutions(TFrage& problem, const ProblemSource& source);
    // The current line joined with the following ones until one ends with a backslash; a
    // following line that begins with one of `forbidden` is a fault (14).
    std::string continuedLine(std::initializer_list<std::string_view> forbidden);
    void addProblem(TFrage problem, ProblemSource source);
    void finish();

    TKeyBuch& book_;
    KeyLines lines_;
    FileHeader header_;
};

}  // namespace nerq::player
