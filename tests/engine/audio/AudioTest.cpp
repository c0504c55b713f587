/*
 * Checks sound in two ways: by what a source says of itself, which needs no output, and by the
 * samples that the mixer gives back after connecting to the loopback output. A test that listens
 * has to connect first and then reads loudness through Peak, which runs a frame before it takes
 * samples. The last test does without the fixture and goes through the .wav files of the package.
 */
#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Package.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

const AudioClip Tune{"Sounds/HomeMusic.wav"};
const AudioClip Reload{"Sounds/Reload.wav"};

class Audio : public WorldTest {
protected:
    static AudioSource& AddSource(const AudioClip& clip, const Vec3& position = {}) {
        auto& source = SceneObject::Create("Source", position).Add<AudioSource>();
        source.clip = clip;
        return source;
    }

    /// The loudest sample of the next moment, on the left and on the right.
    Vec2 Peak() {
        constexpr float SettlingTime = 0.05f;
        constexpr float Moment = 0.3f;
        RunFrames();
        // Drawn off and thrown away, so that the level from before a change does not count in the
        // peak.
        mixer.Listen(SettlingTime);
        const std::vector<float> samples = mixer.Listen(Moment);
        Vec2 peak;
        // Left and right samples alternate, so even ones go to x and odd ones to y.
        for (int i = 0; i < std::ssize(samples); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(samples[i]));
        return peak;
    }

    AudioMixer& mixer = Use<AudioMixer>();
};

TEST_F(Audio, PlayingFollowsTheClockWithNoDevice) {
    const float length = Waveform::Load(Reload.path)->Seconds();
    AudioSource& once = AddSource(Reload);
    AudioSource& fast = AddSource(Reload);
    AudioSource& looping = AddSource(Reload);
    fast.pitch = 2;
    looping.loop = true;
    for (AudioSource* source : {&once, &fast, &looping}) source->playOnEnable = true;

    // After 0.6 lengths the source at double pitch has played 1.2 lengths and is over. After 1.2
    // lengths the plain one is over too, and the looping one is in its second round.
    RunSeconds(length * 0.6f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    RunSeconds(length * 0.6f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    looping.Object().Hide();
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(Audio, AMissingClipWarnsOnceAndAnEmptyOneNotAtAll) {
    AudioSource& source = AddSource({"Sounds/Nothing.wav"});
    source.Play();
    source.Play();
    source.PlayOneShot({});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(log.Lines(), testing::SizeIs(1));
}

TEST_F(Audio, EachVolumeSilencesItsOwnGroup) {
    ASSERT_TRUE(mixer.Connect(AudioOutput::Loopback));
    AudioSource& music = AddSource(Tune);
    music.group = AudioGroup::Music;
    music.Play();
    mixer.SetVolume("sfx", -80);
    EXPECT_GT(Peak().x, 0.05f);

    // Both groups are now down, with the music still running and a one-shot started on top.
    // Raising sfx alone then makes the one-shot heard, which shows the group it plays in.
    mixer.SetVolume("music", -80);
    mixer.PlayOneShot(Tune);
    EXPECT_LT(Peak().x, 1e-6f);

    mixer.SetVolume("sfx", 0);
    EXPECT_GT(Peak().x, 0.05f);
}

TEST_F(Audio, ASoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(mixer.Connect(AudioOutput::Loopback));
    // Facing right, these ears have the world's back on their right-hand side, which is y in the
    // peak.
    SceneObject::Create("Ears", {}, Quat::LookAlong(Axis::Right)).Add<AudioListener>();
    AudioSource& source = AddSource(Tune, Axis::Back * 3.0f);
    source.is3D = true;
    source.Play();
    const Vec2 near = Peak();
    EXPECT_GT(near.y, 2 * near.x);

    source.GetTransform().SetPosition(Axis::Back * 60.0f);
    source.Play();
    EXPECT_LT(Peak().y, near.y / 5);
}

TEST_F(Audio, MoreSoundsThanChannelsStayWithinTheLimit) {
    ASSERT_TRUE(mixer.Connect(AudioOutput::Loopback));
    for (int i = 0; i < 100; ++i) mixer.PlayOneShot(Tune);
    // A hundred copies in step would add up to far more than full scale, so the upper bound fails
    // without a limit, and the lower one fails on silence.
    EXPECT_THAT(Peak().x, testing::AllOf(testing::Gt(0.5f), testing::Le(1.01f)));
}

TEST(PackagedSounds, AreAudibleAndDoNotClip) {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Package().Path())) {
        if (file.path().extension() != ".wav") continue;
        const auto waveform = Waveform::Load(file.path().lexically_relative(Package().Path()));
        ASSERT_TRUE(waveform) << file;
        const auto [lowest, highest] = std::ranges::minmax(waveform->samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(30000))) << file;
        ++count;
    }
    // Without a sound found, the loop would pass having checked nothing.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Rubbleyard
