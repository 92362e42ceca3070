/*
 * Picks the next problem in the drawing modes. drawWithoutQueue chooses among the problems with
 * repetitions left: weighted by their counts, or the lowest one when in order. drawWithQueue first
 * gives the head of the queue of wrongly answered problems its chance by age, then falls back to
 * that draw. The queue is a fixed array of kQueueRoom entries filled from index 0, shifted on
 * every take and aged after each draw that yields a problem.
 */
#include "player/run/problem_selection.h"

namespace nerq::player {

int ProblemSelection::drawWithoutQueue(Repetitions& reps, int first, int last, int current,
                                       RandomSource& random) {
    int candidates = 0;
    int only = 0;
    int lowestOther = 0;
    long weightOfOthers = 0;
    for (int n = first; n <= last; ++n) {
        const int left = reps.left(n);
        if (left <= 0) continue;
        ++candidates;
        only = n;
        if (n == current) continue;
        if (lowestOther == 0) lowestOther = n;
        weightOfOthers += left;
    }
    // Nothing is drawn when no problem has repetitions left or the only one left is current.
    if (candidates == 0 || (candidates == 1 && only == current)) return 0;
    // lowestOther is the first candidate other than current, which is the pick in order.
    int drawn = lowestOther;
    if (!inOrder_) {
        // Weighted by the repetitions left; the current problem never takes part, which is
        // what drawing again until another comes up amounts to, without the loop.
        long ticket = random.below(static_cast<int>(weightOfOthers));
        for (int n = first; n <= last; ++n) {
            const int left = reps.left(n);
            if (left <= 0 || n == current) continue;
            if (ticket < left) {
                drawn = n;
                break;
            }
            ticket -= left;
        }
    }
    reps.set(drawn, inOrder_ ? 0 : reps.left(drawn) - 1);
    return drawn;
}

int ProblemSelection::drawWithQueue(Repetitions& reps, int first, int last, int current,
                                    RandomSource& random) {
    int result = 0;
    do {
        // The head is taken once its age reaches 1 + below(3), a threshold of 1 to 3; at age 0 it
        // never is.
        if (length_ == 0 || queue_[0].age < 1 + random.below(3)) {
            result = drawWithoutQueue(reps, first, last, current, random);
            if (result == 0)
                while (length_ > 0 && (result = takeHead()) == current) result = 0;
            break;  // a fresh draw is never the current problem
        }
        result = takeHead();
        // In random mode a problem taken from the queue gets one repetition back. If it is the
        // current problem, the loop discards it and tries again.
        if (!inOrder_) reps.set(result, reps.left(result) + 1);
    } while (result == current && result != 0);
    // Every entry still queued ages by one after a draw that returned a problem.
    if (result != 0) ageQueue();
    return result;
}

bool ProblemSelection::enqueue(int problem) {
    if (length_ >= kQueueRoom) return false;
    queue_[static_cast<std::size_t>(length_++)] = {problem, 0};
    return true;
}

int ProblemSelection::takeHead() {
    const int head = queue_[0].problem;
    for (int i = 1; i < length_; ++i) queue_[static_cast<std::size_t>(i - 1)] = queue_[static_cast<std::size_t>(i)];
    --length_;
    return head;
}

void ProblemSelection::ageQueue() {
    for (int i = 0; i < length_; ++i) ++queue_[static_cast<std::size_t>(i)].age;
}

}  // namespace nerq::player
