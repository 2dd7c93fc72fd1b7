#pragma once

// How much a stretch of black and white pixels blurred, measured alike for the software
// stretch and for the graphics processor's.
#include <vector>

namespace quenlit::test {

// How many of the greys (0 black to 255 white) are blends: neither nearly black nor nearly
// white.
inline int Blended(const std::vector<int>& greys) {
  int count = 0;
  for (const int grey : greys) count += grey > 8 && grey < 247;
  return count;
}

}  // namespace quenlit::test
