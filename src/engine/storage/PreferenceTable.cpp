/*
 * Converts preferences to and from JSON text. Reading takes two passes: the first builds nothing
 * and bounds the nesting, and only then is a document built and its values checked. One unsuitable
 * value refuses the whole text.
 */
#include "engine/storage/PreferenceTable.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Rubbleyard {
namespace {

using Json = nlohmann::json;

/// Follows only how deep the value nests, and stops at the first step too deep.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    explicit DepthCheck(int depthLimit) : depthLeft(depthLimit) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // With a limit of 1, the outer object brings the count to 0 and passes; an array inside it
    // brings it to -1, and the false result stops the parser.
    bool Enter() { return --depthLeft >= 0; }
    bool Leave() {
        ++depthLeft;
        return true;
    }

    int depthLeft;
};

bool IsInt(const Json& value) {
    // Unsigned values come first because they also count as integers: read as signed,
    // 18446744073709551615 would turn into -1 and pass.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

bool IsShallowJson(std::string_view text, int depthLimit) {
    // The parser takes a NUL for the end of the text, and would let anything after one pass unread.
    if (text.find('\0') != std::string_view::npos) return false;
    DepthCheck check(depthLimit);
    return Json::sax_parse(text, &check);
}

std::optional<PreferenceTable> ParsePreferences(std::string_view text) {
    constexpr int FlatObject = 1;
    if (!IsShallowJson(text, FlatObject)) return std::nullopt;
    // The last argument turns exceptions off; a failed parse gives a discarded value, which is no
    // object.
    const Json document = Json::parse(text, nullptr, false);
    // A bare number or a flat array gets through the depth check, so the kind is checked here.
    if (!document.is_object()) return std::nullopt;
    PreferenceTable table;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            table[key] = value.get<std::string>();
        } else if (IsInt(value)) {
            table[key] = value.get<int>();
        } else {
            // Fractions, booleans and null end here, as do integers beyond an `int`, such as
            // 3000000000.
            return std::nullopt;
        }
    }
    return table;
}

std::string FormatPreferences(const PreferenceTable& table) {
    Json document = Json::object();
    for (const auto& [key, value] : table)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Invalid UTF-8 is replaced, since the default is to throw, and `Preferences` also saves from
    // its destructor.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Rubbleyard
