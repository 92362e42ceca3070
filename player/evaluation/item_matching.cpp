/*
 * Implements firstUnassigned with Kuhn's augmenting paths. Left items are served in order, and an
 * earlier owner is moved to another fitting right item when that frees one for the current item.
 * Each pair's fits result is cached, so each pair is asked at most once, at a cost of one byte per
 * pair. Past kMatchingPairLimit pairs, a greedy pass with no cache and no reassignment is used
 * instead.
 */
#include "player/evaluation/item_matching.h"

#include <cstdint>
#include <vector>

namespace nerq::player::evaluation {
namespace {

// Above this many pairs, the answers of fits() are not kept and the matching is greedy.
constexpr std::size_t kMatchingPairLimit = 1 << 16;

class Matcher {
public:
    // known_ starts at -1, meaning "not yet asked", and owner_ uses kAllAssigned to mean that a
    // right item has no owner yet.
    Matcher(std::size_t left, std::size_t right,
            const std::function<bool(std::size_t, std::size_t)>& fits)
        : right_(right), fits_(fits), known_(left * right, -1), owner_(right, kAllAssigned) {}

    // Kuhn's augmenting path from left item i.
    bool assign(std::size_t i) {
        // visited_ is reset for each new left item, so one search looks at each right item at most
        // once, while items owned earlier can still be taken over.
        visited_.assign(right_, false);
        return augment(i);
    }

private:
    bool fits(std::size_t i, std::size_t j) {
        std::int8_t& known = known_[i * right_ + j];
        if (known < 0) known = fits_(i, j) ? 1 : 0;
        return known == 1;
    }

    bool augment(std::size_t i) {
        for (std::size_t j = 0; j < right_; ++j) {
            if (visited_[j] || !fits(i, j)) continue;
            visited_[j] = true;
            // A free right item is taken at once; an owned one only if its owner can move to
            // another unvisited fitting item, which may shift a whole chain of owners.
            if (owner_[j] == kAllAssigned || augment(owner_[j])) {
                owner_[j] = i;
                return true;
            }
        }
        return false;
    }

    std::size_t right_;
    // fits_ is held by reference, so a Matcher must not outlive the function object given to
    // firstUnassigned.
    const std::function<bool(std::size_t, std::size_t)>& fits_;
    std::vector<std::int8_t> known_;
    std::vector<std::size_t> owner_;
    std::vector<bool> visited_;
};

std::size_t firstUnassignedGreedy(std::size_t left, std::size_t right,
                                  const std::function<bool(std::size_t, std::size_t)>& fits) {
    std::vector<bool> used(right, false);
    for (std::size_t i = 0; i < left; ++i) {
        std::size_t j = 0;
        while (j < right && (used[j] || !fits(i, j))) ++j;
        // The greedy pass gives up on the first left item with no unused fit, even where moving an
        // earlier choice would have served it.
        if (j == right) return i;
        used[j] = true;
    }
    return kAllAssigned;
}

}  // namespace

std::size_t firstUnassigned(std::size_t left, std::size_t right,
                            const std::function<bool(std::size_t, std::size_t)>& fits) {
    // Dividing instead of multiplying avoids overflow of left * right. With a limit of 65536 pairs
    // and right = 4, more than 16384 left items go greedy. With right = 0 the Matcher path fails
    // on the first left item, so 0 is returned unless left is also 0.
    if (right != 0 && left > kMatchingPairLimit / right) {
        return firstUnassignedGreedy(left, right, fits);
    }
    Matcher matcher(left, right, fits);
    for (std::size_t i = 0; i < left; ++i) {
        if (!matcher.assign(i)) return i;
    }
    return kAllAssigned;
}

}  // namespace nerq::player::evaluation
