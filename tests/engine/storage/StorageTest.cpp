#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Package.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using namespace std::string_literals;

TEST(Package, RefusesPathsThatLeaveIt) {
    const std::string font = "Fonts/Inter-Bold.otf";
    ASSERT_TRUE(Package().ReadBytes(font));
    for (const std::string& path : {Package().Path() + "/" + font, "../package/" + font, "Fonts/../../package/" + font,
                                    font + "\0.png"s, "Fonts"s, ""s}) {
        EXPECT_FALSE(Package().Exists(path)) << path;
        EXPECT_FALSE(Package().ReadBytes(path)) << path;
    }
}

class StoredPreferences : public testing::Test {
protected:
    /// Ends the previous run, if any, and starts another.
    Preferences& Launch(const std::string& folderPath) {
        world.emplace();
        Install(std::make_unique<DataFolder>(folderPath));
        return Use<Preferences>();
    }
    Preferences& Launch() { return Launch(folder.Path()); }

    LogCapture log;
    TemporaryFolder folder;
    std::optional<World> world;
};

TEST_F(StoredPreferences, LastFromOneRunToTheNext) {
    Preferences& first = Launch();
    first.SetInt("level", -3);
    first.SetInt("zero", 0);
    first.SetString("record", "{\"a\": \"é\"}\n");
    world->RunFrame(0);
    EXPECT_TRUE(folder.Exists(Preferences::FileName)) << "a kill must not lose what earlier frames stored";
    first.Remove("zero");
    first.SetInt("last moment", 0);

    const Preferences& second = Launch();
    EXPECT_EQ(second.GetInt("level"), -3);
    EXPECT_EQ(second.GetString("record"), "{\"a\": \"é\"}\n");
    EXPECT_EQ(second.GetInt("record", 7), 7);
    EXPECT_FALSE(second.Has("zero"));
    EXPECT_TRUE(second.Has("last moment"));
}

TEST_F(StoredPreferences, AreReplacedRatherThanOverwritten) {
    Preferences& preferences = Launch();
    preferences.SetInt("level", 1);
    preferences.Save();
    const std::optional<std::string> old = folder.ReadText(Preferences::FileName);
    const std::filesystem::path root = folder.Path();
    std::filesystem::create_hard_link(root / Preferences::FileName, root / "same file");

    preferences.SetInt("level", 2);
    preferences.Save();
    EXPECT_EQ(folder.ReadText("same file"), old);
    EXPECT_NE(folder.ReadText(Preferences::FileName), old);
}

TEST_F(StoredPreferences, ADamagedFileIsSetAside) {
    int warnings = 0;
    for (const std::string& damaged : {""s, R"({"level": 1, "cut)"s, "[1]"s, R"({"level": 1, "a": 1.5})"s,
                                       R"({"level": 4294967297})"s, std::string(20000, '[')}) {
        folder.Write(Preferences::FileName, damaged);
        EXPECT_FALSE(Launch().Has("level"));
        EXPECT_EQ(folder.ReadText(Preferences::DamagedFileName), damaged);
        EXPECT_EQ(log.Count("damaged"), ++warnings);
    }
}

TEST_F(StoredPreferences, AnUnwritableFolderWarnsOnce) {
    folder.Write("a file", "");
    Preferences& preferences = Launch(folder.Path() + "/a file/data");
    for (const int level : {1, 2}) {
        preferences.SetInt("level", level);
        world->RunFrame(0);
    }
    EXPECT_EQ(preferences.GetInt("level"), 2);
    EXPECT_THAT(log.Lines(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Rubbleyard
