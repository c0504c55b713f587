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
    std::optional<std::string> ReadText(std::string_view path) const;

    /// A kill at any moment leaves the old content or the new.
    void Write(std::string_view path, std::string_view content);
    void Append(std::string_view path, std::string_view content);
    void Rename(std::string_view from, std::string_view to);

private:
    void WarnOnce();

    std::optional<Folder> folder;
    bool warned = false;
};

}  // namespace Rubbleyard
