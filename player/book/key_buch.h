#pragma once
// The exercise book: everything the reader takes from one exercise file. The running state of
// the player (problem selection, answers in progress) is kept beside it, not in it.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "player/book/frage.h"
#include "player/book/problem_source.h"

namespace nerq::player {

// Bits of the option set (keywords of the header line).
inline constexpr int kOptionInOrder = 1;           // "KEIN ZUFALL"
inline constexpr int kOptionRussian = 4;           // "RUSS"
inline constexpr int kOptionNoPrint = 8;           // "KEIN DRUCK"
inline constexpr int kOptionNoLearning = 16;       // "KEIN LERNEN"
inline constexpr int kOptionCorrection = 32;       // "KORREKTUR"
inline constexpr int kOptionExaminationOnly = 64;  // "NUR PRÜFUNG"
inline constexpr int kOptionTestat = 128;          // "TESTAT"

// The set of offered modes has bit n for mode n.
constexpr std::uint16_t modeBit(int mode) { return static_cast<std::uint16_t>(1u << mode); }

class TKeyBuch {
public:
    // Given by the program settings before loading; clear() keeps them.
    int presetMode = 0;    // the mode to start in when it is offered
    int timeFactor = 100;  // percentage applied to the file's time limit

    // Filled by load().
    std::string filePath;
    // The file's bytes as read: a handed-in test is written from them, so the answers stay on
    // their problems even when the file is changed on disk while the player runs.
    std::string fileText;
    std::string fileName;  // without directory and without the last four characters
    int options = 0;       // kOption… bits
    std::uint16_t offeredModes = 0;
    int startMode = 0;
    int timeLimit = 0;        // seconds, 0 = none
    int scaledTimeLimit = 0;  // timeLimit × timeFactor / 100
    // Number of the first problem of each part; starts as {1}, a "t+" page adds its number.
    std::vector<int> partStarts{1};
    bool languageMarked = false;  // "##LANG##" in the preamble
    bool testat = false;
    // A handed-in or already corrected test (name ends in "1" or "3" before the extension).
    bool correctionDone = false;
    // A test returned to the learner for correction (any other last character).
    bool correctionReturned = false;
    TFragList problems{TFrage{}};                         // entry 0 is a placeholder
    std::vector<ProblemSource> sources{ProblemSource{}};  // parallel to problems
    int problemCount = 0;
    int firstProblem = 1;
    int lastProblem = 0;
    std::chrono::system_clock::time_point startTime{};

    // Reads an exercise file. Returns 0, or the first fault as error number + 50 × line
    // (key_errors.h); after a fault the book holds what was read up to it.
    int load(const std::string& path);

    // Back to an empty book; presetMode and timeFactor stay.
    void clear();
};

}  // namespace nerq::player
