/*
 * Stores settings records as text and checks what a freshly made `Setting` reads from them.
 * Loading always goes through a new object, as on a scene change, so a value can survive only by
 * way of the preferences.
 */
#include "engine/storage/Preferences.h"
#include "game/core/Setting.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using namespace std::string_literals;

class SettingTest : public WorldTest {
protected:
    /// What a new scene finds.
    Setting& Load() {
        if (Setting::Exists()) Setting::Instance()->Object().Destroy();
        // Lets the destruction take effect before the next instance is made.
        RunFrames();
        return SceneObject::Create("setting").Add<Setting>();
    }

    Preferences& preferences = Use<Preferences>();
};

TEST_F(SettingTest, TheRecordIsStoredInItsFixedFormAndReadBackUnchanged) {
    Setting& setting = Load();
    EXPECT_EQ(preferences.GetString("SETTING"),
              R"({"soundOn":true,"musicOn":true,"language":"en","graphicLevel":1,"bloodOn":true,"shadowOn":false,)"
              R"("invertX":false,"invertY":false,"mousSensivity":5.0})");

    // No value here equals its default, so a field that is not stored would show. The quote and
    // the umlaut test the escaping.
    const Setting::SettingData changed{false, false, "d\"ä", 2, false, true, true, true, 0.1f};
    setting.currentSetting = changed;
    setting.AppyChange();
    EXPECT_EQ(Load().currentSetting, changed);
}

TEST_F(SettingTest, ABadRecordGivesTheDefaultsAndAShortOneKeepsWhatItHas) {
    int warnings = 0;
    // A good field ahead of the bad one must be dropped too. 4294967296 would become 0 in 32 bits,
    // and the last entry is nothing but nested openings.
    for (const std::string& bad :
         {""s, "{\"soundOn\":fal"s, "[false]"s, R"({"musicOn":false,"soundOn":0})"s,
          R"({"musicOn":false,"graphicLevel":3})"s, R"({"graphicLevel":-1})"s, R"({"graphicLevel":4294967296})"s,
          R"({"mousSensivity":1e300})"s, "{\"musicOn\":false}\0rubbish"s, std::string(Preferences::MaxFileSize, '[')}) {
        preferences.SetString("SETTING", bad);
        EXPECT_EQ(Load().currentSetting, Setting::SettingData()) << bad;
        EXPECT_EQ(log.Count("not valid"), ++warnings) << bad;
    }

    // A whole number is accepted for the sensitivity, and an unknown key is ignored.
    preferences.SetString("SETTING", R"({"invertY":true,"mousSensivity":7,"unknown":1})");
    EXPECT_EQ(Load().currentSetting, (Setting::SettingData{.invertY = true, .mousSensivity = 7}));
}

}  // namespace
}  // namespace Rubbleyard
