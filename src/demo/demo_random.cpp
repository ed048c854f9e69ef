#include "demo/demo_random.h"

namespace vestrana::demo {

namespace {

// SplitMix64: spreads neighbouring stream numbers over unrelated seeds.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

DemoRandom DemoRandom::stream(std::uint64_t seed, std::uint64_t stream) { return DemoRandom(Mix(seed ^ Mix(stream))); }

std::int64_t DemoRandom::between(std::int64_t low, std::int64_t high) {
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    if (span == 0) return static_cast<std::int64_t>(engine_());  // the whole 64-bit range
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return low + static_cast<std::int64_t>(draw % span);
}

}  // namespace vestrana::demo
