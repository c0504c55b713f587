/*
 * Turns each event into one line of JSON and appends it to a file that is moved aside when full.
 */
#include "services/local/EventFile.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/storage/DataFolder.h"

namespace Rubbleyard::EventFile {

void Append(std::string_view service, std::string_view event, const EventParameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json record{{"time", std::time(nullptr)}, {"service", service}, {"event", event}, {"parameters", Json::object()}};
    for (const EventParameter& parameter : parameters) {
        record["parameters"][parameter.name] =
            std::visit([](const auto& value) { return Json(value); }, parameter.value);
    }
    // Invalid UTF-8 is replaced here, where dump() would throw by default.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    DataFolder& folder = Use<DataFolder>();
    // Checked before writing: at 262,000 bytes, a line of 200 would pass the limit of 262,144, so
    // it starts a new file.
    if (folder.SizeOf(Name) + line.size() > LargestSize) folder.Rename(Name, PreviousName);
    folder.Append(Name, line);
}

}  // namespace Rubbleyard::EventFile
