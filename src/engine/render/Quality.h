#pragma once

#include <array>
#include <limits>

#include "engine/scene/System.h"

namespace Rubbleyard {

/// The settings with which frames are drawn. A change shows in the next frame.
struct PipelineAsset {
    /// Samples for each pixel; 0 and 1 are no multisampling. Clamped to what the driver offers.
    int sampleCount = 0;
    /// Keeps light brighter than white, and rolls highlights off where they would clip.
    bool supportsHdr = false;
    int shadowMapSize = 1024;
    /// How far ahead of the camera shadows reach.
    float shadowDistance = 40;
    /// Blurs the edges of shadows further.
    bool softShadows = false;
    int maxPointLights = 2;
    /// A mesh that would cover fewer pixels than this across is left out.
    float smallestMeshPixels = 3;
};

/// Lengths of the diagonal of a mesh's bounds, in metres, by which drawing treats it as part of the scenery or as a
/// passing piece. The defaults assume nothing of the scenes: a game sets them for the scale of its own.
struct MeshSizes {
    /// Meshes larger than this are land, drawn after whatever stands on them, which then spares the land's shading.
    float land = std::numeric_limits<float>::infinity();
    /// Meshes of few triangles no larger than this are debris: it soon moves or vanishes, so its shadow is drawn
    /// afresh each frame and never disturbs the map of shadows kept for what stands still.
    float debris = 0;
};

/// The world's picture quality: three levels, each with its pipeline asset.
class Quality final : public System {
public:
    static constexpr int LevelCount = 3;

    /// Draws the fog of the scene's `Atmosphere`.
    bool fog = false;
    MeshSizes meshSizes;

    Quality();

    int Level() const { return level; }
    /// Also makes that level's asset the active one. A level that does not exist becomes the nearest that does.
    void SetLevel(int newLevel);

    /// The asset of a level from 0 to 2, which lasts as long as the world.
    PipelineAsset& Pipeline(int ofLevel) { return pipelines.at(static_cast<std::size_t>(ofLevel)); }
    const PipelineAsset& ActivePipeline() const { return *active; }
    /// `asset` is one that `Pipeline` gave.
    void SetActivePipeline(const PipelineAsset& asset) { active = &asset; }

    /// The share of the resolution at which a camera that allows it is drawn: below 1 while frames are slow.
    float DynamicScale() const;

    void UpdateEffects() override;

private:
    std::array<PipelineAsset, LevelCount> pipelines;
    int level = 0;
    const PipelineAsset* active = pipelines.data();
    float dynamicScale = 1;
};

}  // namespace Rubbleyard
