/*
 * Does the file work below one root folder with stdio and std::filesystem. Each operation on a
 * path sends it through `Resolve` first, and a refused path then fails as a missing file would.
 * `Write` replaces a file by way of a temporary one that bears the process number, and
 * `RemoveStaleTemporaries` later reads that number back to tell abandoned files from those still
 * being written.
 */
#include "engine/storage/Folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace Rubbleyard {
namespace {

namespace fs = std::filesystem;

// A `unique_ptr` skips its deleter when it is null, so a failed `fopen` never reaches `fclose`.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Checks the size before opening or allocating anything, so a file over the limit costs no memory.
template <class Content>
std::optional<Content> ReadWhole(const std::optional<std::string>& path, std::uintmax_t sizeLimit) {
    if (!path) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    const File file(error || size > sizeLimit ? nullptr : std::fopen(path->c_str(), "rb"));
    if (!file) return std::nullopt;
    // The parentheses matter: they make `size` zero bytes, where braces would make a list of two
    // elements.
    Content content(size, 0);
    // A short read, as when the file shrank after it was measured, is a failure and not a text
    // padded with zeros. An empty file succeeds with empty content.
    if (size > 0 && std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

/// What a `Write` of `target` writes first; the number of the writing process follows it.
std::string TemporaryPrefix(const std::string& target) {
    return target + ".tmp";
}

/// A process that cannot be signalled for want of permission is still running.
bool IsRunning(pid_t process) {
    // Signal 0 sends nothing and only checks that the process exists. Zero and negative numbers
    // would address process groups, so they are ruled out first.
    return process > 0 && (kill(process, 0) == 0 || errno != ESRCH);
}

/// The process that wrote the temporary file of that name, or 0 for a file that no `Write` made.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    const std::string_view number = name.substr(prefix.size());
    pid_t process = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), process);
    // The number must fill the rest of the name: after the prefix "a.json.tmp", "a.json.tmp42"
    // gives 42, while "a.json.tmp" and "a.json.tmp42x" give 0.
    return error == std::errc() && end == number.data() + number.size() ? process : 0;
}

/// Makes the folders on the way.
File OpenForWriting(const std::string& path, const char* mode) {
    std::error_code reportedByOpen;
    fs::create_directories(fs::path(path).parent_path(), reportedByOpen);
    return File(std::fopen(path.c_str(), mode));
}

// Takes the null file of a failed open as a failure, so callers can pass on the result of
// `OpenForWriting` unchecked.
bool Put(const File& file, std::string_view content) {
    if (!file) return false;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size()) return false;
    // `fwrite` may only have filled the buffer, so a full disk can first show here. `FileCloser`
    // drops the result of `fclose`.
    return std::fflush(file.get()) == 0;
}

}  // namespace

bool Folder::Exists(std::string_view path) const {
    const std::optional<std::string> resolved = Resolve(path);
    std::error_code error;
    return resolved && fs::is_regular_file(*resolved, error);
}

std::uintmax_t Folder::SizeOf(std::string_view path) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(Resolve(path).value_or(""), error);
    return error ? 0 : size;
}

std::optional<std::vector<std::uint8_t>> Folder::ReadBytes(std::string_view path) const {
    return ReadWhole<std::vector<std::uint8_t>>(Resolve(path), NoLimit);
}

std::optional<std::string> Folder::ReadText(std::string_view path, std::uintmax_t sizeLimit) const {
    return ReadWhole<std::string>(Resolve(path), sizeLimit);
}

bool Folder::Write(std::string_view path, std::string_view content) const {
    const std::optional<std::string> target = Resolve(path);
    if (!target) return false;
    // Named after the process, so that two copies of the game never write into one temporary file.
    const std::string temporary = TemporaryPrefix(*target) + std::to_string(getpid());
    const File file = OpenForWriting(temporary, "wb");
    // The order matters: the content must be on the disk before the rename puts it in place of the
    // old file. A failed open stops at `Put`, so `fileno` never gets a null file.
    if (Put(file, content) && fsync(fileno(file.get())) == 0 && std::rename(temporary.c_str(), target->c_str()) == 0) {
        return true;
    }
    std::remove(temporary.c_str());
    return false;
}

bool Folder::Append(std::string_view path, std::string_view content) const {
    const std::optional<std::string> target = Resolve(path);
    // Adds to the file in place, so unlike `Write` a kill can leave part of the content behind.
    return target && Put(OpenForWriting(*target, "ab"), content);
}

bool Folder::Rename(std::string_view from, std::string_view to) const {
    const std::optional<std::string> source = Resolve(from);
    const std::optional<std::string> target = Resolve(to);
    return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

void Folder::RemoveStaleTemporaries(std::string_view path) const {
    const std::optional<std::string> target = Resolve(path);
    if (!target) return;
    const fs::path prefix = TemporaryPrefix(*target);
    const std::string namePrefix = prefix.filename().string();
    std::error_code error;
    // The writers' numbers are not known beforehand, so the whole folder is searched. A folder
    // that cannot be read ends the loop.
    for (fs::directory_iterator entry(prefix.parent_path(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().string(), namePrefix);
        std::error_code ignored;
        // The separate error code lets the search go on after a file that cannot be removed.
        if (writer > 0 && !IsRunning(writer)) fs::remove(entry->path(), ignored);
    }
}

std::optional<std::string> Folder::Resolve(std::string_view path) const {
    const fs::path relative(path);
    // Compares whole parts, so "a..b" is accepted, but "a/../b" is refused even though it would
    // stay below the root.
    const bool climbs =
        std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    // The system calls take C strings, which end at the first NUL, so the file opened would not be
    // the one named.
    const bool isCutShort = path.find('\0') != std::string_view::npos;
    // An absolute path must go, because `/` would drop `root` in its favour.
    if (path.empty() || relative.has_root_path() || climbs || isCutShort) return std::nullopt;
    return (root / relative).string();
}

}  // namespace Rubbleyard
