/*
 * Collects saves in memory while a group is open and writes them as one FileGroup on Commit. The
 * constructor registers the object in g_open, where FileManager finds it through Open, and Commit,
 * Drop or the destructor takes it out again.
 */
#include "game/Features/DB/Local/SaveTogether.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace Game::DB {
namespace {
SaveTogether* g_open = nullptr;
}

SaveTogether::SaveTogether() {
    LANE_ASSERT(!g_open, "a group of saves was opened inside another: one change would land in two");
    g_open = this;
}

SaveTogether::~SaveTogether() {
    if (g_open == this) g_open = nullptr;
}

SaveTogether* SaveTogether::Open() { return g_open; }

void SaveTogether::Hold(std::string_view fileName, std::string text) {
    const auto held = std::find_if(_files.begin(), _files.end(),
                                   [&](const Engine::IO::FileGroup::File& file) { return file.path == fileName; });
    // Two saves of "GameData.json" in one group leave a single entry holding the second text.
    if (held != _files.end()) held->text = std::move(text);
    else _files.push_back({std::filesystem::path(fileName), std::move(text)});
}

void SaveTogether::Drop() {
    if (g_open == this) g_open = nullptr;
    _files.clear();
}

bool SaveTogether::Commit() {
    // Unregistered before writing, so that no later save is held in a list that is about to be
    // emptied.
    if (g_open == this) g_open = nullptr;
    if (_files.empty()) return true;
    const Engine::IO::IoResult written = Engine::IO::FileGroup::Write(Engine::IO::DataFolder::Path(), _files);
    _files.clear();
    if (!written.Ok()) Engine::Log::Error("Saved files: a change that must land whole was not saved: " + written.Message());
    return written.Ok();
}

} // namespace Game::DB
