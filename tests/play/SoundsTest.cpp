#include <filesystem>

#include "content/audio/CommonSounds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Waveform.h"
#include "engine/storage/Package.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

class Sounds : public PlayTest {
protected:
    static int Heard(const AudioClip& clip) { return Use<AudioMixer>().TimesPlayed(clip); }

    /// The loudest sample of the next `seconds` that the loopback output plays.
    static float Listen(float seconds) {
        float loudest = 0;
        for (const float sample : Use<AudioMixer>().Listen(seconds)) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }
};

TEST_F(Sounds, NoPackagedSoundClipsOrClicksAtItsEnds) {
    constexpr int Headroom = INT16_MAX * 9 / 10;
    constexpr int AudibleStep = INT16_MAX / 50;
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Package().Path() + "/Sounds")) {
        const std::string name = file.path().filename().string();
        const auto sound = Waveform::Load("Sounds/" + name);
        ASSERT_TRUE(sound) << name;
        EXPECT_LT(std::max<int>(std::ranges::max(sound->samples), -std::ranges::min(sound->samples)), Headroom) << name;
        // A loop ends where it begins, and any other sound begins and ends in silence.
        EXPECT_LT(std::abs(sound->samples.front() - sound->samples.back()), AudibleStep) << name;
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST_F(Sounds, ThePlayerHearsTheirOwnFeetHandsAndWounds) {
    using namespace CommonSounds;
    StartPlaying({.scene = Scenes::ProvingGround});
    WaitFor("Throw");
    Wait(1);
    EXPECT_EQ(Heard(CommonSounds::PickUp), 1);
    EXPECT_EQ(Heard(Steps()[0]) + Heard(Jump) + Heard(Throw) + Heard(Hurt), 0);

    WalkTo(Ahead(3));
    EXPECT_EQ(Heard(Steps()[0]), 1);
    Tap("Jump");
    Wait(1.5f);
    EXPECT_EQ(Heard(Jump), 1);
    EXPECT_EQ(Heard(Landing), 1);
    for (int hit = 0; hit < 3; ++hit) CameraFreelookController::Instance()->HealthManager->TakeDamage(10);
    EXPECT_EQ(Heard(Hurt), 1);

    const RagdollDrag& character = SpawnCharacter("Skater", Ahead(2.5f, -2));
    Possess(character);
    Tap("Jump");
    Wait(1.5f);
    EXPECT_EQ(Heard(Jump), 2);
    Tap("Exit");
    WaitFor("Throw");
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
    Listen(1);

    FingerDown("Attack");
    float loudest = 0;
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        RunFrames();
        loudest = std::max(loudest, Listen(1.0f / FramesPerSecond));
    }
    FingerUp();
    EXPECT_FALSE(barrels[1]);
    EXPECT_THAT(loudest, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.95f)));
}

}  // namespace
}  // namespace Rubbleyard
