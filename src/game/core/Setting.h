#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

namespace Rubbleyard {

struct PipelineAsset;

/// The player's settings: loads, stores and applies them, once for each scene and whenever their window closes.
class Setting final : public Singleton<Setting> {
public:
    struct SettingData {
        bool soundOn = true;
        bool musicOn = true;
        std::string language = "en";
        int graphicLevel = 1;
        bool bloodOn = true;
        bool shadowOn = false;
        bool invertX = false;
        bool invertY = false;
        float mousSensivity = 5;

        bool operator==(const SettingData&) const = default;
    };

    /// The key of the stored record, and of the event that announces it.
    static constexpr std::string_view SETTING = "SETTING";

    /// Read it where it is needed: edits to the look and the blood count at once, before they are applied.
    SettingData currentSetting;
    /// By graphic level; at first those of the engine's quality levels.
    std::vector<const PipelineAsset*> pipelineAssets;

    Setting();

    /// Saves, announces and applies the record.
    void AppyChange();
    /// Saves and announces the defaults, without applying them.
    void ResetSetting();
    void ShowSetting();

private:
    void OnInitialize() override;
    SettingData LoadSetting() const;
    static void SaveData(const SettingData& dat);
};

}  // namespace Rubbleyard
