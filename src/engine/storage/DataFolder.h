#pragma once

#include "engine/scene/System.h"
#include "engine/storage/Folder.h"

namespace Rubbleyard {

/// Where the game keeps what it writes. A world that was given none keeps nothing.
/// The first write that fails gives a warning, and the game runs on.
class DataFolder final : public System {
public:
    DataFolder() = default;
    explicit DataFolder(std::string path) : folder(Folder(std::move(path))) {}

    /// The user's data folder for the application of that name, if the platform has one.
    static std::optional<std::string> UserPath(const std::string& application);

    bool Exists(std::string_view path) const { return folder && folder->Exists(path); }
    std::uintmax_t SizeOf(std::string_view path) const { return folder ? folder->SizeOf(path) : 0; }
    /// Nothing when the file is missing, cannot be read, or holds more than `sizeLimit` bytes.
    std::optional<std::string> ReadText(std::string_view path, std::uintmax_t sizeLimit = Folder::NoLimit) const;

    /// A kill at any moment leaves the old content or the new. False if it failed; true when there is no folder.
    bool Write(std::string_view path, std::string_view content);
    void Append(std::string_view path, std::string_view content);
    void Rename(std::string_view from, std::string_view to);
    /// Clears away what writes of `path` left when the game was killed during them.
    void RemoveStaleTemporaries(std::string_view path) const {
        if (folder) folder->RemoveStaleTemporaries(path);
    }

private:
    void WarnOnce();

    std::optional<Folder> folder;
    bool warned = false;
};

}  // namespace Rubbleyard
