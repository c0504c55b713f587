/*
 * Reads the picture options from the preferences and writes each to the engine object that it
 * governs. The Apply functions take no value but read the stored one, so a new choice has to be
 * stored before they are called. WriteFirstRunDefaults also records the screen size that FullSize
 * later hands to ApplyResolution.
 */
#include "game/shell/quality/QualityOptions.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"

namespace Rubbleyard::QualityOptions {
namespace {

constexpr std::string_view FirstRun = "The First Run";
constexpr std::string_view OriginalX = "OriginalX";
constexpr std::string_view OriginalY = "OriginalY";

constexpr std::array<Vec2, 4> ResolutionFactors{{{1, 1}, {0.7f, 0.7f}, {0.5f, 0.5f}, {0.3f, 0.4f}}};
constexpr std::array SampleCounts{0, 2, 4, 8};
constexpr int LongestScreenSide = 16384;

int Stored(std::string_view key) {
    return Use<Preferences>().GetInt(key);
}

int StoredChoice(std::string_view key, int count) {
    const int choice = Stored(key);
    // Keeps the array lookups in range: with a count of 4, a stored 4 or -1 gives 0.
    return choice >= 0 && choice < count ? choice : 0;
}

/// The first run's screen, unless a desktop window has outgrown that since.
Int2 FullSize() {
    const Int2 size(Stored(OriginalX), Stored(OriginalY));
    const Int2 window = Use<Display>().WindowSize();
    // A size that was never stored reads as 0 by 0, which the clamp changes to 1 by 1, so it fails
    // this test and the window is used.
    const bool isValid = size == glm::clamp(size, 1, LongestScreenSide);
    // Scaling starts from the stored size and so does not build up: with 1920x1080 stored and the
    // window now 1344x756, the result is still 1920x1080. The range test comes first and holds the
    // stored product to 16384 * 16384, which fits an int.
    return isValid && size.x * size.y >= window.x * window.y ? size : window;
}

template <class Value>
void SetInEveryPipeline(Value PipelineAsset::*option, Value value) {
    // Writes to the pipeline of each level, so the option still holds after ApplyLevel picks
    // another.
    for (int level = 0; level < Quality::LevelCount; ++level) Use<Quality>().Pipeline(level).*option = value;
}

}  // namespace

void WriteFirstRunDefaults() {
    if (IsOn(FirstRun)) return;
    Preferences& preferences = Use<Preferences>();
    for (const std::string_view key :
         {DisplayFps, BloomEffect, PostEffects, FogEffect, DynamicResolution, VerticalSync, Hdr, QualityLevel}) {
        preferences.SetInt(key, 0);
    }
    const Int2 screen = Use<Display>().WindowSize();
    preferences.SetInt(OriginalX, screen.x);
    preferences.SetInt(OriginalY, screen.y);
    preferences.SetInt(FirstRun, 1);
}

bool IsOn(std::string_view key) {
    return Stored(key) == 1;
}

int StoredLevel() {
    return StoredChoice(QualityLevel, Quality::LevelCount);
}

int StoredResolution() {
    return StoredChoice(ResolutionQuality, std::ssize(ResolutionFactors));
}

int StoredAntiAliasing() {
    return StoredChoice(AntiAliasing, std::ssize(SampleCounts));
}

void ApplyBloom(PostVolume* volume) {
    if (!volume) volume = FindComponent<PostVolume>();
    if (volume && volume->bloom) volume->bloom->active = IsOn(BloomEffect);
}

void ApplyPostEffects(Camera& camera) {
    camera.postProcessing = IsOn(PostEffects);
}

void ApplyFog() {
    Use<Quality>().fog = IsOn(FogEffect);
}

void ApplyDynamicResolution() {
    for (Camera* camera : FindComponents<Camera>()) camera->allowDynamicResolution = IsOn(DynamicResolution);
}

void ApplyResolution() {
    Use<Display>().SetResolution(Vec2(FullSize()) * ResolutionFactors[StoredResolution()]);
}

void ApplyAntiAliasing() {
    SetInEveryPipeline(&PipelineAsset::sampleCount, SampleCounts[StoredAntiAliasing()]);
}

void ApplyLevel() {
    Use<Quality>().SetLevel(StoredLevel());
}

void ApplyVerticalSync() {
    // Any stored value but 0 turns it on, while IsOn accepts 1 alone.
    Use<Display>().verticalSyncInterval = Stored(VerticalSync) == 0 ? 0 : 1;
}

void ApplyHdr() {
    // A stored value other than 0 or 1 leaves the pipelines as they are.
    if (IsOn(Hdr) || Stored(Hdr) == 0) SetInEveryPipeline(&PipelineAsset::supportsHdr, IsOn(Hdr));
}

}  // namespace Rubbleyard::QualityOptions
