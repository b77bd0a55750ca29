/*
 * Pins down trimming, lower-casing and letter tests beyond ASCII, and the decoding of damaged
 * UTF-8.
 */
#include "Engine/Strings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Strings, WorkOnCharactersOfEveryScript) {
    EXPECT_EQ(Trim("\u3000\t電 話\u00a0\r"), "電 話");
    EXPECT_EQ(ToLower("ÉCRAN Ж"), "écran ж");
    EXPECT_TRUE(std::ranges::all_of(Decode("aЖ電한7"), IsLetterOrDigit));
    EXPECT_TRUE(std::ranges::none_of(Decode("_ /€😀"), IsLetterOrDigit));
}

TEST(Strings, BrokenBytesAreDropped) {
    // \xc3 lacks its second byte, \xe9\x9b its third.
    EXPECT_EQ(Encode(Decode("\xff😀\xc3z\xe9\x9b")), "😀z");
}

} // namespace
} // namespace corvane
