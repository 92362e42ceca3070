#pragma once
// Fixed chance for the tests of the exercise run.
#include <deque>
#include <map>

#include "player/run/problem_selection.h"

namespace nerq::player::testing {

// Gives the prepared numbers in turn (each taken modulo n), then 0 for ever.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> numbers = {}) : numbers_(std::move(numbers)) {}
    int below(int n) override {
        if (numbers_.empty()) return 0;
        const int next = numbers_.front();
        numbers_.pop_front();
        return next % n;
    }

private:
    std::deque<int> numbers_;
};

class MapRepetitions final : public Repetitions {
public:
    int left(int problem) const override {
        const auto it = counts.find(problem);
        return it == counts.end() ? 0 : it->second;
    }
    void set(int problem, int count) override { counts[problem] = count; }
    std::map<int, int> counts;
};

}  // namespace nerq::player::testing
