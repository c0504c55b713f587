/*
 * Passes reads and writes on to an optional `Folder`, so that callers need not ask whether there
 * is one. Failed writes share the flag in `WarnOnce`, which keeps a full disk from filling the
 * log.
 */
#include "engine/storage/DataFolder.h"

#include <utility>

#include <SDL.h>

#include "engine/base/Log.h"

namespace Rubbleyard {

std::optional<std::string> DataFolder::UserPath(const std::string& application) {
    // SDL allocates this string, so `SDL_free` has to release it, after the return has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!path) return std::nullopt;
    return path.get();
}

std::optional<std::string> DataFolder::ReadText(std::string_view path, std::uintmax_t sizeLimit) const {
    return folder ? folder->ReadText(path, sizeLimit) : std::nullopt;
}

bool DataFolder::Write(std::string_view path, std::string_view content) {
    // With no folder this counts as success, so `Preferences::Save` does not keep its changes
    // pending.
    if (!folder || folder->Write(path, content)) return true;
    WarnOnce();
    return false;
}

void DataFolder::Append(std::string_view path, std::string_view content) {
    if (folder && !folder->Append(path, content)) WarnOnce();
}

void DataFolder::Rename(std::string_view from, std::string_view to) {
    if (folder && !folder->Rename(from, to)) WarnOnce();
}

void DataFolder::WarnOnce() {
    // Callers come here only when there is a folder, since the message reads its path.
    if (!std::exchange(warned, true)) Log::Warning("Cannot write to {}; settings will not be kept.", folder->Path());
}

}  // namespace Rubbleyard
