#pragma once
// Which problem comes next in the drawing modes: a weighted draw over the problems that still
// have repetitions left, and a short queue of wrongly answered problems that come back after
// one to three others.
#include <array>
#include <cstdint>

namespace nerq::player {

// The source of chance, so that tests can fix it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in 0 .. n-1 (n >= 1).
    virtual int below(int n) = 0;
};

// How many more times each problem of the book is to be asked (problem numbers from 1).
class Repetitions {
public:
    virtual ~Repetitions() = default;
    virtual int left(int problem) const = 0;
    virtual void set(int problem, int count) = 0;
};

inline constexpr int kQueueRoom = 4;

struct QueueEntry {
    int problem = 0;
    int age = 0;
};

class ProblemSelection {
public:
    // `inOrder`: the book asks for its problems in order instead of at random.
    explicit ProblemSelection(bool inOrder = false) : inOrder_(inOrder) {}

    bool inOrder() const { return inOrder_; }
    void setInOrder(bool inOrder) { inOrder_ = inOrder; }

    // Among the problems first..last with repetitions left, one other than `current`; 0 when
    // there is none. The drawn one loses one repetition (in order: all of them).
    int drawWithoutQueue(Repetitions& reps, int first, int last, int current, RandomSource& random);

    // As drawWithoutQueue, but a queued problem whose age reaches a chance of 1..3 comes first.
    int drawWithQueue(Repetitions& reps, int first, int last, int current, RandomSource& random);

    // Queues a wrongly answered problem with age 0. False, changing nothing, when the queue is
    // full: the caller then lets the problem come back through the ordinary draw.
    bool enqueue(int problem);

    void clearQueue() { length_ = 0; }
    int queueLength() const { return length_; }
    const QueueEntry& queueEntry(int index) const { return queue_[static_cast<std::size_t>(index)]; }

private:
    int takeHead();
    void ageQueue();

    bool inOrder_;
    std::array<QueueEntry, kQueueRoom> queue_{};
    int length_ = 0;
};

}  // namespace nerq::player
