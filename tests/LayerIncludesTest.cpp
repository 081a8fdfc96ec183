// The layers kept apart by a check CTest runs: engine/ knows nothing of game/ or app/, game/
// nothing of app/, and SDL, Bullet and Dear ImGui stay inside the engine files that wrap them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The libraries only the engine wraps, by the first letters of their headers as written.
const std::vector<std::string_view> kWrappedLibraries = {"<SDL", "<bullet/", "<bt", "<BulletCollision/",
                                                         "<BulletDynamics/", "<LinearMath/", "<imgui"};

struct LayerRule {
    std::string_view layer;                 // a top folder of the source tree
    std::vector<std::string_view> forbidden; // starts of include targets it may not name
};

std::vector<LayerRule> Rules() {
    std::vector<LayerRule> rules{{"engine", {"\"game/", "\"app/", "\"tests/", "\"bench/"}},
                                 {"game", {"\"app/", "\"tests/", "\"bench/"}},
                                 {"app", {"\"tests/", "\"bench/"}}};
    for (LayerRule& rule : rules)
        if (rule.layer != "engine") rule.forbidden.insert(rule.forbidden.end(), kWrappedLibraries.begin(), kWrappedLibraries.end());
    return rules;
}

/// Every include under `root` that breaks a rule, as "file:line: #include X: the layer may not include it".
std::vector<std::string> LayerFaults(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]*[>"]))");
    std::vector<std::string> faults;
    for (const LayerRule& rule : Rules()) {
        const fs::path folder = root / rule.layer;
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch found;
                if (!std::regex_search(line, found, include)) continue;
                const std::string target = found[1];
                for (std::string_view forbidden : rule.forbidden)
                    if (target.starts_with(forbidden))
                        faults.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) +
                                         ": #include " + target + ": " + std::string(rule.layer) + "/ may not include it");
            }
        }
    }
    return faults;
}

// The tests are compiled from inside the source tree, so this file names its root.
const fs::path kSourceRoot = fs::path(__FILE__).parent_path().parent_path();

TEST(LayerIncludes, NoLayerIncludesOneAboveItOrALibraryTheEngineWraps) {
    ASSERT_TRUE(fs::is_directory(kSourceRoot / "engine")) << kSourceRoot;
    EXPECT_EQ(LayerFaults(kSourceRoot), std::vector<std::string>{});
}

// A small tree of sources with one fault of each kind, and includes that are allowed.
class LayerIncludesOfATree : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lane-layers-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Write(const fs::path& file, const std::string& text) const {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    fs::path root;
};

TEST_F(LayerIncludesOfATree, EachForbiddenIncludeIsNamedWithItsFileAndLine) {
    Write("engine/core/Scene.cpp", "#include \"engine/core/Scene.h\"\n\n#include \"game/Features/Main/BusSystem.h\"\n");
    Write("engine/platform/Window.cpp", "#include <SDL.h>\n  #  include \"app/GameSession.h\"\n");
    Write("game/Level.h", "#pragma once\n#include \"engine/core/Object.h\"\n#include <SDL2/SDL.h>\n#include <imgui.h>\n");
    Write("game/Level.cpp", "// #include \"app/GameSession.h\" is only a comment\n#include \"app/ScriptDriver.h\"\n");
    Write("app/main.cpp", "#include \"game/MainScene.h\"\n#include <btBulletDynamicsCommon.h>\n");
    EXPECT_EQ(LayerFaults(root), (std::vector<std::string>{
                                     "engine/core/Scene.cpp:3: #include \"game/Features/Main/BusSystem.h\": engine/ may not include it",
                                     "engine/platform/Window.cpp:2: #include \"app/GameSession.h\": engine/ may not include it",
                                     "game/Level.cpp:2: #include \"app/ScriptDriver.h\": game/ may not include it",
                                     "game/Level.h:3: #include <SDL2/SDL.h>: game/ may not include it",
                                     "game/Level.h:4: #include <imgui.h>: game/ may not include it",
                                     "app/main.cpp:2: #include <btBulletDynamicsCommon.h>: app/ may not include it",
                                 }));
}

} // namespace
