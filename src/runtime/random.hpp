#pragma once

#include <cstdint>
#include <initializer_list>

namespace mossbay {

/// A stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to but not including `limit`, which may be negative.
    double up_to(double limit) {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53 * limit;
    }

    bool one_in(int chances) { return up_to(chances) < 1; }

    /// The first value, overwritten by each later one on a coin flip: the last is the likeliest.
    double last_flip(std::initializer_list<double> values) {
        double chosen = *values.begin();
        for (const double* later = values.begin() + 1; later != values.end(); ++later) {
            if (one_in(2)) chosen = *later;
        }
        return chosen;
    }

    /// The seed of a stream that goes on as this one will.
    std::uint64_t seed() const { return state_; }

private:
    std::uint64_t state_;
};

}  // namespace mossbay
