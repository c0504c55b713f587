#include "content/props/Sliceables.h"

#include "content/effects/Emitters.h"
#include "content/voxels/ModelLibrary.h"
#include "content/voxels/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/sandbox/SpawnObjectBehavior.h"
#include "game/voxel/GreedyMesher.h"

namespace Rubbleyard::Sliceables {
namespace {

struct Kind {
    /// It has to be solid and about convex, for the sake of the caps.
    std::string_view model;
    /// The colour of a cut.
    Color inside;
    float mass;
};

constexpr Kind AllKinds[]{
    {"Watermelon", Color::Hex(0xff5a64), 8},
    {"Pumpkin", Palette::Amber, 9},
    {"Cheese", Palette::Yellow, 10},
    {"Stump", Palette::LightWood, 30},
};

constexpr float PartingSpeed = 1.1f;
constexpr float HopSpeed = 1.6f;
/// Nothing else would ever clear the new halves away.
constexpr float PieceLifetime = 90;

/// A quad for each face of a cell: merged faces do not meet corner to corner, and would leave gaps in a cut's outline.
std::vector<Kelmora::MeshQuad> UnmergedFaces(const Kelmora::VoxelData& grid) {
    std::vector<Kelmora::MeshQuad> faces;
    for (const Kelmora::MeshQuad& quad : Kelmora::GreedyMesher(grid).MeshAll()) {
        for (int step = 0; step < quad.width * quad.height; ++step) {
            Int3 cell = quad.cell;
            cell[(quad.axis + 1) % 3] += step % quad.width;
            cell[(quad.axis + 2) % 3] += step / quad.width;
            faces.push_back({.cell = cell, .axis = quad.axis, .normal = quad.normal, .color = quad.color});
        }
    }
    return faces;
}

/// Upright and in metres, about its middle cell.
MeshPtr SliceableMesh(std::string_view model) {
    const Kelmora::VoxelData& grid = CellsOf(model);
    const Vec3 middle = grid.Size() / 2;
    const float voxelSize = InfoOf(model).voxelSize;
    const auto standUp = [](const Vec3& v) { return Vec3(v.x, v.z, -v.y); };

    Mesh mesh = Kelmora::LayOutQuads(UnmergedFaces(grid));
    for (Vec3& position : mesh.positions) position = standUp(position - middle) * voxelSize;
    for (Vec3& normal : mesh.normals) {
        normal = standUp(normal);
        mesh.tangents.emplace_back(normal.y, normal.z, normal.x, 1);
    }
    // A blade caps its cuts with the first material, so that one is the inside and draws nothing yet.
    mesh.subMeshes = {{}, {0, static_cast<std::uint32_t>(mesh.indices.size())}};
    return FinishMesh(std::move(mesh));
}

void Build(SceneObject& root, const Kind& kind) {
    const auto surface = [cellSize = InfoOf(kind.model).voxelSize](std::string name, const Color& color) {
        return MakeMaterial({.name = std::move(name), .shading = Shading::Voxel, .color = color, .cellSize = cellSize});
    };
    const MeshPtr mesh = SliceableMesh(kind.model);
    root.SetTag(Tags::Player);
    root.Add<MeshRenderer>(mesh).materials = {surface("Inside", kind.inside), surface("Skin", Color::White)};
    root.Add<MeshCollider>(mesh, true);
    root.Add<RigidBody>(RigidBodyDesc{.mass = kind.mass, .angularDrag = 2});
    root.Add<SpawnObjectBehavior>();
}

Template<> TemplateOf(const Kind& kind) {
    return {std::string(kind.model), [kind](SceneObject& root) { Build(root, kind); }};
}

}  // namespace

SceneObject& Place(std::size_t number, const Site& site) {
    const Kind& kind = AllKinds[number % std::size(AllKinds)];
    return TemplateOf(kind).Instantiate({site.Position(InfoOf(kind.model).bounds.Extents().y), site.Rotation()});
}

std::vector<SpawnObject> Entries() {
    std::vector<SpawnObject> entries;
    for (const Kind& kind : AllKinds) {
        entries.push_back(
            {.spawnObject = TemplateOf(kind), .spawnSprite = IconOf(kind.model), .categories = Categories::Props});
    }
    return entries;
}

void Part(SceneObject& kept, SceneObject& cutOff) {
    cutOff.Add<SpawnObjectBehavior>();
    cutOff.DestroyAfter(PieceLifetime);
    auto& keptBody = kept.Require<RigidBody>();
    auto& cutOffBody = cutOff.Require<RigidBody>();
    cutOffBody.SetMass(keptBody.Mass());
    cutOffBody.SetAngularDrag(keptBody.Settings().angularDrag);

    const auto& renderer = kept.Require<MeshRenderer>();
    const Vec3 keptAt = renderer.WorldBounds().Center();
    const Vec3 cutOffAt = cutOff.Require<MeshRenderer>().WorldBounds().Center();
    const Vec3 apart = Normalized(cutOffAt - keptAt);
    // After a level cut, straight up would put the top back where it was.
    const Vec3 aside = IsNearZero(Horizontal(apart)) ? Axis::Right : Normalized(Horizontal(apart));
    const auto spring = [](RigidBody& body, const Vec3& way, float upness) {
        const float vigour = Clamp01(1 + upness);
        body.AddForce((way * PartingSpeed + Axis::Up * HopSpeed) * vigour, ForceMode::VelocityChange);
    };
    spring(cutOffBody, aside, apart.y);
    spring(keptBody, -aside, -apart.y);

    const Color& inside = renderer.materials.front()->color;
    Effects::SelfEnding("Spray", {Effects::Chips(16, 0.05f, 4, {inside, inside.Shaded(0.8f)})})
        .Instantiate({(keptAt + cutOffAt) / 2.0f, Effects::Upwards()});
}

}  // namespace Rubbleyard::Sliceables
