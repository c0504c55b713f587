/*
 * Checks that preferences outlast restarts, failed writes and damaged files, and that package
 * reads stay inside the package. The preference tests act out several runs of a program: Launch
 * ends the previous world, if any, and starts another on a temporary folder, and running a frame
 * saves what has changed. The tests also alter that folder from outside, with damaged files, a
 * hard link or a file in place of a directory, then look at the disk, the log and the values read
 * back.
 */
#include <filesystem>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Shows that the font can be read, so that the refusals below are not due to a missing file.
    // Several of the paths lead to this very font.
    ASSERT_TRUE(Package().ReadBytes(font));
    // The s suffix keeps what follows the NUL, where a C call would stop reading and open the
    // font.
    for (const std::string& path : {Package().Path() + "/" + font, "../package/" + font, "Fonts/../../package/" + font,
                                    font + "\0.png"s, "Fonts"s, ""s}) {
        EXPECT_FALSE(Package().Exists(path)) << path;
        EXPECT_FALSE(Package().ReadBytes(path)) << path;
    }
}

TEST(ShallowJson, StopsAtTheNestingLimitAndAtANul) {
    // Depth is how many brackets are open at once, so siblings do not add up: three lists in a
    // list reach 2. A raw NUL is refused, while its escape is ordinary text.
    const std::tuple<std::string, int, bool> cases[]{
        {"1", 0, true},
        {"[]", 0, false},
        {R"({"a": [1, {}]})", 3, true},
        {R"({"a": [1, {}]})", 2, false},
        {"[[], [], []]", 2, true},
        {"[1, 2", 1, false},
        {"[1]\0]"s, 1, false},
        {"[\"\\u0000\"]", 1, true},
    };
    for (const auto& [text, depthLimit, isShallow] : cases)
        EXPECT_EQ(IsShallowJson(text, depthLimit), isShallow) << text;
}

class StoredPreferences : public testing::Test {
protected:
    /// Ends the previous run, if any, and starts another.
    Preferences& Launch(const std::string& folderPath) {
        // Destroys the old world before making the new one, so its last changes are on disk in
        // time to be loaded. References from an earlier Launch are dead after this.
        world.emplace();
        Install(std::make_unique<DataFolder>(folderPath));
        return Use<Preferences>();
    }
    Preferences& Launch() { return Launch(folder.Path()); }

    LogCapture log;
    TemporaryFolder folder;
    // Declared last so that it is destroyed first, while the folder is still there to save to.
    std::optional<World> world;
};

TEST_F(StoredPreferences, LastFromOneRunToTheNext) {
    Preferences& first = Launch();
    first.SetInt("level", -3);
    first.SetInt("zero", 0);
    first.SetString("record", "{\"a\": \"é\"}\n");
    world->RunFrame(0);
    EXPECT_TRUE(folder.Exists(Preferences::FileName)) << "a kill must not lose what earlier frames stored";
    // No frame follows, so this removal and the next value have to be saved as the run ends.
    first.Remove("zero");
    first.SetInt("last moment", 0);

    const Preferences& second = Launch();
    EXPECT_EQ(second.GetInt("level"), -3);
    EXPECT_EQ(second.GetString("record"), "{\"a\": \"é\"}\n");
    // The entry is a string, so asking for a number gives the fallback.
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
    // The second name holds on to the old file. Writing in place would change the text under both
    // names; putting a new file there changes just one.
    std::filesystem::create_hard_link(root / Preferences::FileName, root / "same file");

    preferences.SetInt("level", 2);
    preferences.Save();
    EXPECT_EQ(folder.ReadText("same file"), old);
    EXPECT_NE(folder.ReadText(Preferences::FileName), old);
}

TEST_F(StoredPreferences, ADamagedFileIsSetAside) {
    // Well formed apart from its size, so only the size limit can refuse it.
    const std::string tooLarge = R"({"level": 1, "a": ")" + std::string(Preferences::MaxFileSize, 'a') + R"("})";
    int warnings = 0;
    // One bad entry condemns the whole file, a valid level included. 4294967297 is 2^32 + 1, which
    // would pass for 1 if cut to 32 bits.
    for (const std::string& damaged :
         {""s, R"({"level": 1, "cut)"s, "[1]"s, R"({"level": 1, "a": 1.5})"s, R"({"level": 4294967297})"s,
          R"({"level": 1, "a": [2]})"s, "{\"level\": 1}\0rubbish"s, std::string(Preferences::MaxFileSize, '['),
          tooLarge}) {
        // From the second round on, the previous run is still open here. It has nothing to save,
        // so it must not overwrite this file when Launch ends it.
        folder.Write(Preferences::FileName, damaged);
        EXPECT_FALSE(Launch().Has("level"));
        EXPECT_EQ(folder.ReadText(Preferences::DamagedFileName), damaged);
        EXPECT_EQ(log.Count("damaged"), ++warnings);
    }
}

TEST_F(StoredPreferences, AFailedSaveIsTriedAgainUntilOneSucceeds) {
    const std::string data = folder.Path() + "/data";
    Preferences& preferences = Launch(data);
    folder.Write("data", "");  // A file where the folder should be fails every write, as a full disk does.
    preferences.SetInt("level", 2);
    world->RunFrame(0);

    std::filesystem::remove(data);
    // Nothing is set again, so the change whose save failed must still be pending.
    world->RunFrame(0);
    ASSERT_TRUE(std::filesystem::exists(data + "/" + std::string(Preferences::FileName)));
    EXPECT_EQ(Launch(data).GetInt("level"), 2);
}

TEST_F(StoredPreferences, StartRemovesTheTemporaryFilesOfKilledSaves) {
    const pid_t killed = fork();
    // Leaves without running exit handlers or flushing output that was copied from the test
    // process.
    if (killed == 0) _exit(0);
    // Collects the child, so that its id no longer names a process and a temporary file with that
    // id is stale.
    waitpid(killed, nullptr, 0);
    const auto temporary = [](const auto& writer) { return fmt::format("{}.tmp{}", Preferences::FileName, writer); };
    const std::string stale = temporary(killed);
    // These stay: the file of a process still running, a suffix that is not a number, and a
    // temporary of some other file.
    const std::string others[]{temporary(getpid()), temporary("1a"), "events.jsonl.tmp1"};
    folder.Write(stale, "{");
    for (const std::string& other : others) folder.Write(other, "{");

    Launch();
    EXPECT_FALSE(folder.Exists(stale));
    for (const std::string& other : others) EXPECT_TRUE(folder.Exists(other)) << other;
}

TEST_F(StoredPreferences, AnUnwritableFolderWarnsOnce) {
    folder.Write("a file", "");
    Preferences& preferences = Launch(folder.Path() + "/a file/data");
    for (const int level : {1, 2}) {
        preferences.SetInt("level", level);
        world->RunFrame(0);
    }
    EXPECT_EQ(preferences.GetInt("level"), 2);
    // Both saves fail, but the second adds no line, and the value in memory is still the newest.
    EXPECT_THAT(log.Lines(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Rubbleyard
