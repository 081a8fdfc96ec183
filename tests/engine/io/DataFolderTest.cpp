/*
 * Checks where the data folder lies and that it is created on demand. The default path is derived
 * from environment variables, which the tests replace for one scope through ScopedEnvironment. An
 * explicit path overrides it until a reset; the override is static state, so the test that changes
 * and resets it also puts the earlier path back.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TemporaryDataFolder.h"

namespace Engine::IO {
namespace {

/// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The value is copied, because the pointer from getenv may stop being valid once setenv
        // runs. A variable that was not set leaves _old empty, so the destructor unsets it again.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive this object; the tests pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, DefaultFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdgDataHome; // null: unset
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME is treated like an unset one and falls back to HOME.
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/lane-defence"},
        {nullptr, "/home/player/.local/share/lane-defence"},
        {"", "/home/player/.local/share/lane-defence"},
        {"relative/data", "/home/player/.local/share/lane-defence"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DataFolder::DefaultPath(), std::filesystem::path(c.expected));
    }
}

TEST(DataFolderTest, SetPathOverridesUntilReset) {
    const std::filesystem::path before = DataFolder::Path();
    DataFolder::SetPath("/somewhere/else");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path("/somewhere/else"));
    DataFolder::SetPath("relative/folder");
    EXPECT_EQ(DataFolder::Path(), std::filesystem::current_path() / "relative/folder");
    // Reset goes back to the default from the environment, not to the path set before.
    DataFolder::ResetPath();
    EXPECT_EQ(DataFolder::Path(), DataFolder::DefaultPath());
    DataFolder::SetPath(before);
}

TEST(DataFolderTest, EnsureCreatesTheFolderOnDemand) {
    Testing::TemporaryDataFolder root;
    DataFolder::SetPath(root / "deep" / "lane-defence");
    EXPECT_TRUE(DataFolder::Ensure().Ok());
    EXPECT_TRUE(std::filesystem::is_directory(root / "deep" / "lane-defence"));

    DataFolder::SetPath(root.UncreatableFolder());
    EXPECT_FALSE(DataFolder::Ensure().Ok());
}

} // namespace
} // namespace Engine::IO
