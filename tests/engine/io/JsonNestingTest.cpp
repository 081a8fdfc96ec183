// The nesting bound every document the game reads is checked against before it is parsed.
#include "engine/io/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::IO::kMaxJsonNesting;
using Engine::IO::NestsTooDeep;

// Wraps the inner text in that many pairs of brackets: Nested(2) gives "[[1]]".
std::string Nested(int depth, const std::string& inside = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonNesting, TheBoundIsCountedOutsideStringsOnly) {
    struct Case {
        const char* name;
        std::string text;
        bool tooDeep;
    };
    // The bound is 64. Forty arrays holding forty objects reach 80, though neither kind passes 64
    // alone, while siblings reach 1 + 63 = 64 however many there are. Texts need not be balanced
    // or valid, since it is the running depth that counts.
    const Case cases[] = {
        {"at the bound", Nested(kMaxJsonNesting), false},
        {"one past it", Nested(kMaxJsonNesting + 1), true},
        {"objects and arrays count alike", std::string(40, '[') + std::string(40, '{') + "}", true},
        {"siblings do not add up", "[" + Nested(kMaxJsonNesting - 1) + "," + Nested(kMaxJsonNesting - 1) + "]", false},
        {"brackets in a string", "[\"" + std::string(1000, '[') + "\"]", false},
        {"an escaped quote keeps the string open", "[\"\\\"" + std::string(1000, '{') + "\"]", false},
        {"an escaped backslash closes it", "[\"\\\\\"" + std::string(1000, '{'), true},
        {"a hundred thousand", Nested(100000), true},
        {"empty text", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NestsTooDeep(c.text), c.tooDeep);
    }
    // The number is written out here, whereas the cases above follow kMaxJsonNesting, so a new
    // bound also needs this sentence changed.
    EXPECT_EQ(Engine::IO::TooDeepReason(), "it nests arrays and objects more than 64 deep");
}

} // namespace
