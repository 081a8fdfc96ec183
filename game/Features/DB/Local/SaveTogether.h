#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileGroup.h"

namespace Game::DB {

/// Saves that must land together: while one is open, every save FileManager is asked for (the
/// record, progress files) is held in it instead of written, and Commit writes them all as one
/// Engine::IO::FileGroup. A purchase opens one, so that the gold it cost and what it bought reach
/// the disk together or not at all. One open at a time (opening a second is a programmer error); a
/// group that is never committed writes nothing.
class SaveTogether {
public:
    SaveTogether();
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;

    /// The group open now, or null.
    static SaveTogether* Open();

    /// Keeps `text` as the next text of `fileName` (relative to the data folder), replacing what
    /// the group already held for it.
    void Hold(std::string_view fileName, std::string text);
    /// Closes the group and writes what it holds as one change; answers whether it landed, with
    /// the reason logged when it did not. Saves asked for after it go to the disk as usual.
    bool Commit();
    /// Closes the group and writes nothing of what it held.
    void Drop();

private:
    std::vector<Engine::IO::FileGroup::File> _files;
};

} // namespace Game::DB
