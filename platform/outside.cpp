/*
 * A 32-bit Mersenne Twister: seeding fills the state, next_() refills it in bulk when used up and
 * scrambles one word per call. range() and unit() draw from the same stream, so the order of calls
 * decides the numbers.
 */
#include "platform/outside.hpp"

namespace grib {

void TwisterRandom::seed(std::uint64_t s) {
  mt_[0] = static_cast<std::uint32_t>(s ^ (s >> 32));
  for (int i = 1; i < 624; ++i) {
    mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }
  // Marks the state as used up, so the next draw regenerates it first.
  index_ = 624;
}

std::uint32_t TwisterRandom::next_() {
  if (index_ >= 624) {
    for (int i = 0; i < 624; ++i) {
      const std::uint32_t y = (mt_[i] & 0x80000000u) | (mt_[(i + 1) % 624] & 0x7fffffffu);
      mt_[i] = mt_[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    }
    index_ = 0;
  }
  std::uint32_t y = mt_[index_++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return y;
}

int TwisterRandom::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Needs 64 bits: the full int range holds 2^32 values, which would wrap to 0 in 32.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t v;
  // For 1 to 6 the limit is 4294967292, so the top four draws are thrown away and redrawn.
  do {
    v = next_();
  } while (v >= limit);
  return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
}

double TwisterRandom::unit() { return next_() / 4294967296.0; }

}  // namespace grib
