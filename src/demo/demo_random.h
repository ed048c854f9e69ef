#pragma once
// The demo's random numbers: std::mt19937_64 (whose output the standard
// fixes) with distributions written here, because the standard library's
// distributions may differ between implementations and the same seed must
// give the same database everywhere.
#include <cstdint>
#include <random>

namespace vestrana::demo {

class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : engine_(seed) {}
    // A stream of its own for `stream` under `seed`, independent of how many
    // numbers other streams drew.
    static DemoRandom stream(std::uint64_t seed, std::uint64_t stream);

    // Uniform in [low, high], both included (low <= high).
    std::int64_t between(std::int64_t low, std::int64_t high);

private:
    std::mt19937_64 engine_;
};

}  // namespace vestrana::demo
