#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Rubbleyard {

/// The files below one folder. A path is relative to it, with "/" between its parts. One that is absolute or holds
/// ".." is refused: it neither exists nor can be written. Any thread may read.
class Folder {
public:
    static constexpr std::uintmax_t NoLimit = UINTMAX_MAX;

    explicit Folder(std::string folderPath) : root(std::move(folderPath)) {}

    const std::string& Path() const { return root; }

    /// Whether `path` names a file.
    bool Exists(std::string_view path) const;
    /// 0 for a file that does not exist.
    std::uintmax_t SizeOf(std::string_view path) const;
    /// Nothing when the file is missing or cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view path) const;
    /// Nothing also when the file holds more than `sizeLimit` bytes.
    std::optional<std::string> ReadText(std::string_view path, std::uintmax_t sizeLimit = NoLimit) const;

    /// Replaces the file so that a kill at any moment leaves the old content or the new. False on failure.
    bool Write(std::string_view path, std::string_view content) const;
    bool Append(std::string_view path, std::string_view content) const;
    /// Replaces whatever `to` named.
    bool Rename(std::string_view from, std::string_view to) const;
    /// Removes the temporary files that a `Write` of `path` left when its process was killed half way.
    void RemoveStaleTemporaries(std::string_view path) const;

private:
    std::optional<std::string> Resolve(std::string_view path) const;

    std::string root;
};

}  // namespace Rubbleyard
