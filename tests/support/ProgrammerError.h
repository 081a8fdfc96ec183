#pragma once
// Death tests for LANE_ASSERT (engine/core/Assert.h).
#include <gtest/gtest.h>

#include <string>

/// Expects `statement` to stop the process at a broken contract whose message matches the regular
/// expression `pattern`. A build that compiles the check out skips the test instead: there the
/// statement would be undefined behaviour, not a test.
#if LANE_ASSERTIONS
#define EXPECT_PROGRAMMER_ERROR(statement, pattern) EXPECT_DEATH(statement, std::string("programmer error: ") + (pattern))
#else
// The statement is compiled, never run, so that what it names counts as used in this build too.
#define EXPECT_PROGRAMMER_ERROR(statement, pattern)                                    \
    do {                                                                               \
        if (false) {                                                                   \
            statement;                                                                 \
            static_cast<void>(pattern);                                                \
        }                                                                              \
        GTEST_SKIP() << "programmer errors are compiled out of this build";           \
    } while (false)
#endif
