#include "engine/render/Quality.h"

#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr PipelineAsset Low{};
constexpr PipelineAsset Medium{
    .shadowMapSize = 2048, .shadowDistance = 55, .maxPointLights = 3, .smallestMeshPixels = 2};
constexpr PipelineAsset High{
    .shadowMapSize = 3072, .shadowDistance = 75, .softShadows = true, .maxPointLights = 4, .smallestMeshPixels = 1};

// Between the two frame times the scale rests, so that it does not hunt around one of them.
constexpr float SlowFrame = 1.0f / 52;
constexpr float FastFrame = 1.0f / 58;
constexpr float LowestScale = 0.5f;
constexpr float ScalePerSecond = 0.25f;
// Each change of size makes new render targets.
constexpr float ScaleStep = 0.125f;

}  // namespace

Quality::Quality() : pipelines{Low, Medium, High} {}

void Quality::SetLevel(int newLevel) {
    level = std::clamp(newLevel, 0, LevelCount - 1);
    SetActivePipeline(Pipeline(level));
}

float Quality::DynamicScale() const {
    return std::round(dynamicScale / ScaleStep) * ScaleStep;
}

void Quality::UpdateEffects() {
    const Camera* camera = Camera::Main();
    const float frameTime = Time::RealDelta();
    if (!camera || !camera->allowDynamicResolution) {
        dynamicScale = 1;
    } else if (frameTime > SlowFrame || frameTime < FastFrame) {
        dynamicScale = MoveTowards(dynamicScale, frameTime > SlowFrame ? LowestScale : 1, ScalePerSecond * frameTime);
    }
}

}  // namespace Rubbleyard
