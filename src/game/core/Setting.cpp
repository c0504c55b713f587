/*
 * Loads the player's settings from stored JSON, checks them, and passes them on to the quality
 * level and the mixer. One field list drives both reading and writing, so the two cannot disagree
 * on a key. Loading yields either a checked record or the defaults, and that record becomes the
 * shared one that other code edits in place. Applying saves it before anything else, so what is
 * stored matches what is in use.
 */
#include "game/core/Setting.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "engine/storage/PreferenceTable.h"
#include "engine/storage/Preferences.h"
#include "game/core/EventData.h"
#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {
namespace {

using Json = nlohmann::ordered_json;

constexpr int TargetFrameRate = 120;
constexpr int SleepTimeout = 1000;
constexpr int ResolutionWidth = 1920;

/// Calls `visit` with each key and field, in the stored order.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
    visit("soundOn", record.soundOn);
    visit("musicOn", record.musicOn);
    visit("language", record.language);
    visit("graphicLevel", record.graphicLevel);
    visit("bloodOn", record.bloodOn);
    visit("shadowOn", record.shadowOn);
    visit("invertX", record.invertX);
    visit("invertY", record.invertY);
    visit("mousSensivity", record.mousSensivity);
}

template <class Field>
bool CanHold(const Json& value) {
    if constexpr (std::is_same_v<Field, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<Field, std::string>) {
        return value.is_string();
    } else {
        // Whole-number fields refuse 1.5, while float fields also take 5. The size is compared as
        // a double before conversion, so a sensitivity of 1e300 fails here and never overflows the
        // float.
        const bool rightKind = std::is_integral_v<Field> ? value.is_number_integer() : value.is_number();
        return rightKind && std::abs(value.get<double>()) <= std::numeric_limits<Field>::max();
    }
}

/// A missing key leaves its field at the default.
std::optional<Setting::SettingData> Parse(const std::string& text) {
    constexpr int FlatObject = 1;
    if (!IsShallowJson(text, FlatObject)) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value. That is no object and contains
    // no key, so the fields are skipped and the result is empty.
    const Json json = Json::parse(text, nullptr, false);
    Setting::SettingData record;
    bool valid = json.is_object();
    ForEachField(record, [&]<class Field>(const char* key, Field& field) {
        if (!json.contains(key)) return;
        // One bad field spoils the whole record: nothing after it is read, and the fields already
        // filled are dropped with it.
        valid = valid && CanHold<Field>(json[key]);
        if (valid) json[key].get_to(field);
    });
    return valid ? std::optional(record) : std::nullopt;
}

}  // namespace

Setting::Setting() {
    // Filled at construction because loading checks the graphic level against the size of this
    // list.
    for (int level = 0; level < Quality::LevelCount; ++level) pipelineAssets.push_back(&Use<Quality>().Pipeline(level));
}

void Setting::OnInitialize() {
    Display& display = Use<Display>();
    display.frameRateCap = TargetFrameRate;
    display.runInBackground = true;
    display.sleepTimeout = SleepTimeout;
    const Vec2 screen = display.WindowSize();
    // The height follows the window's proportions: a 1280 by 720 window gives 1920 / 1280 * 720 =
    // 1080. A fraction is cut off.
    display.SetResolution({ResolutionWidth, static_cast<int>(ResolutionWidth / screen.x * screen.y)});

    currentSetting = LoadSetting();
    AppyChange();
}

Setting::SettingData Setting::LoadSetting() const {
    const Preferences& preferences = Use<Preferences>();
    if (preferences.Has(SETTING)) {
        const std::optional<SettingData> stored = Parse(preferences.GetString(SETTING));
        // Parsing checks only kinds and sizes. The level also has to index the pipeline list, or
        // the lookup in AppyChange would throw.
        if (stored && stored->graphicLevel >= 0 && stored->graphicLevel < std::ssize(pipelineAssets)) return *stored;
        Log::Warning("The stored settings are not valid; using the defaults");
    }
    // Reached both when nothing is stored and when the record was refused. Overwriting it keeps
    // the same warning from coming back at the next load.
    SaveData({});
    return {};
}

void Setting::SaveData(const SettingData& dat) {
    Json json;
    ForEachField(dat, [&](const char* key, const auto& field) { json[key] = field; });
    Use<Preferences>().SetString(SETTING, json.dump());
}

void Setting::AppyChange() {
    SaveData(currentSetting);
    EventBus::DispatchEvent(SETTING);

    Quality& quality = Use<Quality>();
    quality.SetLevel(currentSetting.graphicLevel);
    quality.SetActivePipeline(*pipelineAssets.at(static_cast<std::size_t>(currentSetting.graphicLevel)));

    AudioMixer& mixer = Use<AudioMixer>();
    // Volumes are in decibels, so 0 means unchanged loudness, not silence.
    mixer.SetVolume("sfx", currentSetting.soundOn ? 0 : AudioMixer::SilentDecibels);
    mixer.SetVolume("music", currentSetting.musicOn ? 0 : AudioMixer::SilentDecibels);
}

void Setting::ResetSetting() {
    // Quality and mixer keep their earlier state until AppyChange runs, which the settings window
    // does on closing.
    currentSetting = {};
    SaveData(currentSetting);
    EventBus::DispatchEvent(SETTING);
}

void Setting::ShowSetting() {
    MainNavigationController::Instance()->ShowPopup(UIName::Settings);
}

}  // namespace Rubbleyard
