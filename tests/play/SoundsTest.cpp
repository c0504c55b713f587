/*
 * Plays scenes and judges their sound in two ways: by how often the mixer says a clip was played,
 * and by the samples it puts out once connected to the loopback output. Tests that measure samples
 * connect the mixer after starting the scene and before listening, while tests that only count
 * plays need no connection. Game frames and listening are stepped together, so a sound is measured
 * along with the play that causes it. The last checks on clipping and clicks read the packaged
 * files themselves.
 */
#include <filesystem>

#include "content/audio/Ambience.h"
#include "content/audio/CommonSounds.h"
#include "content/scenes/PlayScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Waveform.h"
#include "engine/storage/Package.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

/// What the loopback output played over a while.
struct Level {
    float rms = 0;
    float peak = 0;
};

class Sounds : public PlayTest {
protected:
    static int Heard(const AudioClip& clip) { return Use<AudioMixer>().TimesPlayed(clip); }

    // Adds up the plays of all the takes, so a test need not know which of them was chosen for a
    // step.
    static int HeardAny(const std::vector<AudioClip>& takes) {
        int times = 0;
        for (const AudioClip& take : takes) times += Heard(take);
        return times;
    }
    static int StepsHeard() { return HeardAny(CommonSounds::Steps()); }
    static int OwnStepsHeard() { return HeardAny(CommonSounds::OwnSteps()); }

    /// The loudest sample of the next `seconds` that the loopback output plays.
    static float Listen(float seconds) {
        // Runs no frames of its own: a caller that wants the game to move on while it listens has
        // to run them, as the barrel test does. Hear does both.
        float loudest = 0;
        for (const float sample : Use<AudioMixer>().Listen(seconds)) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    /// Plays on for `seconds`, hearing each frame as it comes.
    Level Hear(float seconds) {
        double squares = 0;
        std::size_t count = 0;
        Level level;
        // Each turn runs one frame and then takes one frame's worth of sound, so a sound begun in
        // a frame is heard next to it. The length is rounded to whole frames.
        for (int frame = 0; frame < std::lround(seconds * FramesPerSecond); ++frame) {
            RunFrames();
            for (const float sample : Use<AudioMixer>().Listen(1.0f / FramesPerSecond)) {
                squares += double(sample) * sample;
                level.peak = std::max(level.peak, std::abs(sample));
                ++count;
            }
        }
        // With no samples at all the divisor is 1, which gives a level of 0 instead of a division
        // by zero.
        level.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(std::max<std::size_t>(count, 1))));
        return level;
    }
};

/// Quieter than this, a second is as good as silent.
constexpr float Inaudible = 0.001f;

TEST_F(Sounds, EachMapHasAQuietBedOfItsOwn) {
    for (const AudioClip& bed : {CommonSounds::TownAmbience, CommonSounds::ProvingGroundAmbience}) {
        SCOPED_TRACE(bed.path);
        // The scene holds nothing but a camera, a sun and the bed, so what is measured is the bed
        // alone. The clip is captured by value, so the build function does not depend on the loop
        // variable.
        Start({.build = [bed] {
            CreateCameraAndSun();
            AddAmbience(bed);
        }});
        ASSERT_TRUE(Use<AudioMixer>().Connect(AudioOutput::Loopback));
        // Each second is judged alone, because a gap in the bed would vanish in an average over
        // all four.
        for (int second = 0; second < 4; ++second) {
            const Level level = Hear(1);
            EXPECT_THAT(level.rms, testing::AllOf(testing::Gt(2 * Inaudible), testing::Lt(0.03f))) << second;
            EXPECT_LT(level.peak, 0.1f) << second;
        }
    }
}

TEST_F(Sounds, TheBedAndTheStepsGoWithTheSoundSettingNotTheMusic) {
    struct Case {
        int scene;
        const char* setting;
        bool heard;
    };
    for (const Case& test :
         {Case{Scenes::Town, R"({"musicOn":false})", true}, Case{Scenes::Town, R"({"soundOn":false})", false},
          Case{Scenes::ProvingGround, R"({"musicOn":false})", true},
          Case{Scenes::ProvingGround, R"({"soundOn":false})", false}}) {
        SCOPED_TRACE(fmt::format("{} {}", test.scene, test.setting));
        StartPlaying({.scene = test.scene, .preferences = {{"SETTING", test.setting}}});
        ASSERT_TRUE(Use<AudioMixer>().Connect(AudioOutput::Loopback));
        const int stepsBefore = StepsHeard();
        const Level level = Hear(3);
        // The proving ground's people come later; the town's walk from the start.
        if (test.scene == Scenes::Town) {
            // Steps are counted as played even with the sound setting off, where the peak below
            // must still be 0. The count thus proves that there was something to silence.
            EXPECT_GT(StepsHeard(), stepsBefore) << "the player stands, and people walk";
        }
        if (test.heard) {
            EXPECT_GT(level.rms, 2 * Inaudible);
        } else {
            // Silence here is exact: a single sample other than 0 fails, whereas the other case
            // asks for a level above 0.002.
            EXPECT_EQ(level.peak, 0);
        }
    }
}

TEST_F(Sounds, TheTownIsHeardFromItsLoadingToTheFirstTap) {
    Start({.scene = Scenes::Home});
    WaitFor("Town");
    ASSERT_TRUE(Use<AudioMixer>().Connect(AudioOutput::Loopback));
    Hear(1);
    Tap("Town");
    // The loading screen's first moment still belongs to the home menu, whose music stops with it.
    Hear(2);
    int seconds = 0;
    while (!IsVisible("GuideTarget")) {
        // Ends the test after 30 seconds, since the loop would otherwise go on for as long as the
        // guide stays away.
        ASSERT_LT(seconds, 30) << "the first-run guide never came";
        EXPECT_GT(Hear(1).rms, Inaudible) << "silent in the " << seconds << "th second after loading";
        ++seconds;
    }
    Screenshot("sounds-town-first-tap");
    const int stepsBefore = StepsHeard();
    const Level town = Hear(10);
    EXPECT_GE(StepsHeard() - stepsBefore, 5) << "people walking about are heard";
    EXPECT_THAT(town.peak, testing::AllOf(testing::Gt(town.rms), testing::Lt(0.5f)));
}

TEST_F(Sounds, AWalkerNearbyIsHeardAboveTheBedAndBelowAShot) {
    StartPlaying();
    RagdollDrag& character = SpawnCharacter("Skater", Ahead(3));
    Possess(character);
    ASSERT_TRUE(Use<AudioMixer>().Connect(AudioOutput::Loopback));
    // Measured before the stick is pushed, so that it holds the bed and whatever else sounds
    // without the walk.
    const Level standing = Hear(1);
    const int stepsBefore = StepsHeard();
    PushStick({0, 1});
    const Level walking = Hear(2);
    ReleaseStick();
    EXPECT_GE(StepsHeard() - stepsBefore, 4);
    // The bound follows the surroundings: with a standing peak of 0.04, walking has to peak above
    // 0.08 and below 0.3.
    EXPECT_THAT(walking.peak, testing::AllOf(testing::Gt(2 * standing.peak), testing::Lt(0.3f)));
}

TEST_F(Sounds, NoPackagedSoundClipsOrClicksAtItsEnds) {
    // In whole numbers these are 29490 for the loudest sample and 655 for the step between the two
    // ends.
    constexpr int Headroom = INT16_MAX * 9 / 10;
    constexpr int AudibleStep = INT16_MAX / 50;
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Package().Path() + "/Sounds")) {
        const std::string name = file.path().filename().string();
        const auto sound = Waveform::Load("Sounds/" + name);
        ASSERT_TRUE(sound) << name;
        // The lowest sample is negated so that a deep trough counts like a high crest. It is
        // compared as int, because 32768, the negated lowest 16-bit value, does not fit in 16
        // bits.
        EXPECT_LT(std::max<int>(std::ranges::max(sound->samples), -std::ranges::min(sound->samples)), Headroom) << name;
        // A loop ends where it begins, and any other sound begins and ends in silence.
        EXPECT_LT(std::abs(sound->samples.front() - sound->samples.back()), AudibleStep) << name;
        ++count;
    }
    // An empty folder would pass every check in the loop, so at least one sound must have been
    // seen.
    EXPECT_GT(count, 0);
}

TEST_F(Sounds, ThePlayerHearsTheirOwnFeetHandsAndWounds) {
    using namespace CommonSounds;
    StartPlaying({.scene = Scenes::ProvingGround});
    WaitFor("Throw");
    Wait(1);
    EXPECT_EQ(Heard(CommonSounds::PickUp), 1);
    // Counts are never negative, so a sum of 0 means that none of these has been played yet.
    EXPECT_EQ(OwnStepsHeard() + Heard(Jump) + Heard(Throw) + Heard(Hurt), 0);

    WalkTo(Ahead(3));
    EXPECT_EQ(OwnStepsHeard(), 1);
    Tap("Jump");
    Wait(1.5f);
    EXPECT_EQ(Heard(Jump), 1);
    EXPECT_EQ(Heard(Landing), 1);
    // No frame runs between the three hits, and they are expected to give one cry, not three.
    for (int hit = 0; hit < 3; ++hit) CameraFreelookController::Instance()->HealthManager->TakeDamage(10);
    EXPECT_EQ(Heard(Hurt), 1);

    const RagdollDrag& character = SpawnCharacter("Skater", Ahead(2.5f, -2));
    Possess(character);
    Tap("Jump");
    Wait(1.5f);
    // The counts run on through the test: one jump by the player and one by the possessed
    // character make 2.
    EXPECT_EQ(Heard(Jump), 2);
    Tap("Exit");
    WaitFor("Throw");
    // The 1 is the pick-up from the start of the scene. Another pick-up or a throw on the way back
    // would make it 2.
    EXPECT_EQ(Heard(CommonSounds::PickUp) + Heard(Throw), 1) << "changing bodies changes nothing in either hand";
    Tap("Throw");
    RunFrames();
    EXPECT_EQ(Heard(Throw), 1);
}

TEST_F(Sounds, ABarrelBlastInGunfireStaysBelowFullScale) {
    StartPlaying();
    const std::vector<Ref<SceneObject>> barrels = RootsNearestFirst("Explosive barrel");
    Equip("Pistol");
    LookAt(CenterOf(*barrels[1]));
    ASSERT_TRUE(Use<AudioMixer>().Connect(AudioOutput::Loopback));
    // The result is dropped: this second of output passes before the first shot and does not count
    // towards the loudest sample.
    Listen(1);

    FingerDown("Attack");
    float loudest = 0;
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        RunFrames();
        loudest = std::max(loudest, Listen(1.0f / FramesPerSecond));
    }
    FingerUp();
    // The reference turns false once the barrel is gone. Without this, the level below could come
    // from gunfire with no blast in it.
    EXPECT_FALSE(barrels[1]);
    EXPECT_THAT(loudest, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.95f)));
}

}  // namespace
}  // namespace Rubbleyard
