/*
 * Checks the CRC-32 helpers against the standard check value, on empty input, and with a text
 * checksummed in two pieces.
 */
#include "data/crc32.h"

#include <gtest/gtest.h>

namespace quenlit {
namespace {

TEST(Crc32, MatchesTheStandardCheckValue) {
  EXPECT_EQ(Crc32Of("123456789"), 0xCBF43926u);
}

TEST(Crc32, EmptyInputIsZero) {
  EXPECT_EQ(Crc32Of(""), 0u);
}

TEST(Crc32, ChainedPiecesEqualOneCall) {
  const std::string text = "The hero climbs the tower floor by floor.";
  // The first 11 bytes are "The hero cl"; Crc32Update continues from their value over the rest.
  const uint32_t first = Crc32Of(text.substr(0, 11));
  const uint32_t chained =
      Crc32Update(first, reinterpret_cast<const uint8_t*>(text.data()) + 11, text.size() - 11);
  EXPECT_EQ(chained, Crc32Of(text));
}

}  // namespace
}  // namespace quenlit
