/*
 * Shades the meshes in sight and the particle cubes, then draws outlines as enlarged hulls of
 * which only the far side shows. DrawOpaque has to come first for each view: it culls the meshes
 * into inSight, which DrawBlended later walks backwards, and forgets which programs hold the last
 * view's uniforms. Both reach the shaders through Prepare, which chooses lights, has Select find
 * the program and sets what differs by object. Select builds programs on demand and gives each the
 * view's uniforms once.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"

namespace Rubbleyard {
namespace {

// The hull is also pushed away from the eye, so that it shows at the silhouette and not at every step of the surface.
constexpr const char* OutlineVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec3 hullDirection;
uniform mat4 objectToWorld, worldToClip;
uniform vec3 eye;
uniform float thickness;
void main() {
    vec3 world = (objectToWorld * vec4(position, 1.0)).xyz;
    vec3 outwards = mat3(objectToWorld) * hullDirection;
    world += outwards * (thickness / max(length(outwards), 1e-9));
    gl_Position = worldToClip * vec4(world + normalize(world - eye) * 0.05, 1.0);
})";
constexpr const char* OutlineFragmentShader = "uniform vec4 color; out vec4 pixel; void main() { pixel = color; }";

constexpr float OutlineWidthUnit = 0.001f;
// Further off, an outline keeps its thickness in the world, so that it does not swallow a small figure.
constexpr float OutlineFullWidthDistance = 4;
constexpr float ThinnestOutlinePixels = 0.45f;

Vec4 Rgba(const Color& color) {
    return {Rgb(color), color.a};
}

/// Only the triangles that face `eye`: the others would be culled, and a cube shows at most three of its six faces.
Mesh MeshOf(std::span<const DrawList::Cube> cubes, const Vec3& eye) {
    // One box, made on the first call, serves as the pattern for every cube.
    static const MeshPtr unit = Primitives::Box();
    Mesh mesh;
    for (const DrawList::Cube& cube : cubes) {
        // Each cube adds all of the box's vertices, even those of skipped faces, so shifting the
        // box's indices by this count keeps them right.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const glm::mat3 turn = glm::mat3_cast(cube.rotation);
        for (std::size_t corner = 0; corner < unit->indices.size(); corner += 3) {
            const std::uint32_t a = unit->indices[corner];
            const Vec3 onFace = cube.position + turn * unit->positions[a] * cube.size;
            // Any point of a flat face tells which side the eye is on, so one corner and its
            // normal decide for the triangle. Faces seen exactly edge-on are skipped too.
            if (!(Dot(turn * unit->normals[a], eye - onFace) > 0)) continue;
            for (std::size_t i = corner; i < corner + 3; ++i) mesh.indices.push_back(first + unit->indices[i]);
        }
        for (const Vec3& corner : unit->positions) mesh.positions.push_back(cube.position + turn * corner * cube.size);
        for (const Vec3& normal : unit->normals) mesh.normals.push_back(turn * normal);
        // Fills only the vertices just added; earlier cubes keep their colours.
        mesh.colors.resize(mesh.positions.size(), Color32::From(cube.color));
    }
    return mesh;
}

struct LightUniforms {
    /// The centre, and one over the range.
    std::array<Vec4, SurfaceFeatures::MaxPointLights> spheres;
    std::array<Vec3, SurfaceFeatures::MaxPointLights> colors;
    std::size_t count = 0;
};

LightUniforms LightsReaching(const CameraView& view, const Bounds& bounds) {
    // The shader's arrays have a fixed length, so the quality setting can lower the number of
    // lights but not raise it beyond that.
    const auto limit =
        static_cast<std::size_t>(std::min(view.pipeline.maxPointLights, SurfaceFeatures::MaxPointLights));
    LightUniforms lights;
    for (const auto& [position, range, color] : view.list.lights) {
        // The view lists the most telling lights first, so the weaker ones are left out.
        if (lights.count == limit) break;
        // A light inside the bounds has a distance of 0, and one 6 away with a range of 5 is
        // passed over. A range of 0 never gets through, so the division below is sound.
        if (Distance(bounds.ClosestPoint(position), position) >= range) continue;
        lights.spheres[lights.count] = Vec4(position, 1 / range);
        lights.colors[lights.count++] = color;
    }
    return lights;
}

}  // namespace

MeshPass::MeshPass(MeshCache& meshCache, const ShadowPass& shadowPass)
    : cache(meshCache), shadows(shadowPass), outlineProgram(OutlineVertexShader, OutlineFragmentShader) {}

void MeshPass::DrawOpaque(const CameraView& view, PassStats& stats) {
    // Programs keep their uniforms between views, so each must be given this view's values again.
    // Other code may also have put another program in use.
    upToDate.clear();
    inUse = nullptr;
    inSight = view.meshes;
    std::erase_if(inSight, [frustum = Frustum(view.worldToClip)](const PlacedMesh& placed) {
        return !frustum.MayShow(placed.bounds);
    });

    glEnable(GL_CULL_FACE);
    // What is drawn first spares the shading of what it hides. The land is nearest, but lies behind everything on it.
    for (const bool land : {false, true}) {
        for (const PlacedMesh& placed : inSight) {
            if ((Length(placed.bounds.Size()) > view.meshSizes.land) == land) DrawSurfaces(view, placed, true, stats);
        }
    }
    DrawCubes(view, stats);

    outlineProgram.Use();
    // The outline program went into use without Select. Were the old value kept, Select could take
    // its program to be in use and set uniforms on this one.
    inUse = nullptr;
    outlineProgram.Set("worldToClip", view.worldToClip);
    outlineProgram.Set("eye", view.list.eye);
    // With the front faces culled, what remains of the hull lies behind the mesh and shows only
    // around its edge.
    glCullFace(GL_FRONT);
    for (const PlacedMesh& placed : inSight) DrawOutline(view, placed, stats);
    glCullFace(GL_BACK);
}

void MeshPass::DrawBlended(const CameraView& view, PassStats& stats) {
    const Gl::BlendingScope blending;
    // Goes from far to near, as blending needs. DrawOpaque leaves inUse null, so the first surface
    // puts its program in use again, whatever was drawn in between.
    for (auto placed = inSight.rbegin(); placed != inSight.rend(); ++placed) DrawSurfaces(view, *placed, false, stats);
}

void MeshPass::DrawSurfaces(const CameraView& view, const PlacedMesh& placed, bool opaque, PassStats& stats) {
    const MeshRenderer& renderer = *placed.renderer;
    const Mesh& mesh = *renderer.mesh;
    // A sub-mesh without a material is not drawn, and surplus materials are ignored.
    for (std::size_t i = 0; i < std::min(mesh.SubMeshCount(), renderer.materials.size()); ++i) {
        const Material* material = renderer.materials[i].get();
        if (!material || (material->blend == Blend::Opaque) != opaque) continue;
        Prepare(view, *material, renderer.tint, renderer.GetTransform().LocalToWorld(), placed.bounds);
        const GpuMesh& buffers = cache.Get(renderer.mesh);
        if (mesh.subMeshes.empty()) {
            // The runs' planes are in the mesh's own space, so the eye is taken there; its w of 1
            // marks a point. Sub-meshes are drawn whole, by their own ranges.
            buffers.DrawFacing(Vec4(renderer.GetTransform().PointToLocal(view.list.eye), 1), stats);
        } else {
            buffers.Draw(mesh.subMeshes[i], stats);
        }
    }
}

void MeshPass::DrawCubes(const CameraView& view, PassStats& stats) {
    if (view.list.cubes.empty()) return;
    const Mesh mesh = MeshOf(view.list.cubes, view.list.eye);
    // There may be cubes but no faces, as when the eye is inside the only one.
    if (mesh.indices.empty()) return;
    // The vertices are already in the world, hence the identity matrix. All cubes go out in one
    // call and therefore share one choice of lights, made for their common bounds.
    Prepare(view, *PlainMaterial(), Color::White, Mat4(1), Bounds::Around(mesh.positions));
    // The buffers last for this statement only, since the cubes' faces are chosen anew for each
    // eye.
    GpuMesh(mesh).Draw(stats);
}

void MeshPass::DrawOutline(const CameraView& view, const PlacedMesh& placed, PassStats& stats) {
    const MeshRenderer& renderer = *placed.renderer;
    const Outline* outline = renderer.Get<Outline>();
    if (!outline || !outline->IsRunning()) return;
    const float distance = Distance(placed.bounds.Center(), view.list.eye);
    // The share of the picture's height that the outline takes. A width of 3 gives 0.003 up to a
    // distance of 4, 0.0015 at 8 and 0.0003 at 40. In a picture 1080 high, the last is 0.324
    // pixels and is not drawn.
    const float screenShare = outline->width * OutlineWidthUnit * std::min(OutlineFullWidthDistance / distance, 1.0f);
    if (screenShare * static_cast<float>(view.size.y) < ThinnestOutlinePixels) return;

    Gl::SetWindingFor(renderer.GetTransform().LocalToWorld());
    outlineProgram.Set("objectToWorld", renderer.GetTransform().LocalToWorld());
    // Turns the share back into a length in the world. Beyond a distance of 4 the two distances
    // cancel out: 0.003 * 4 and 0.0015 * 8 are both 0.012 before the view height is applied.
    outlineProgram.Set("thickness", screenShare * view.list.viewHeight * distance);
    outlineProgram.Set("color", Rgba(outline->color));
    GpuMesh& buffers = cache.Get(renderer.mesh);
    buffers.PrepareHull(*renderer.mesh);
    // Draws every triangle, not DrawFacing's choice, because the hull shows exactly those that
    // face away.
    buffers.Draw(stats);
}

void MeshPass::Prepare(const CameraView& view, const Material& material, const Color& tint, const Mat4& objectToWorld,
                       const Bounds& bounds) {
    const bool lit = material.shading != Shading::Unlit;
    // Unlit materials skip the search for lights, and also ask for no soft shadows below, so they
    // do not split into further programs.
    const LightUniforms lights = lit ? LightsReaching(view, bounds) : LightUniforms();
    const Gl::Program& program = Select(view, {material.shading, lit && view.pipeline.softShadows, lights.count > 0});

    Gl::SetWindingFor(objectToWorld);
    program.Set("objectToWorld", objectToWorld);
    program.Set("color", Rgba(material.color * tint));
    program.Set("emission", Rgb(material.emission));
    program.Set("cellSize", material.cellSize);
    // Gives (0, 1) for opaque, (1, 0) for additive and (1, 1) for other blends.
    program.Set("blending", Vec2(material.blend != Blend::Opaque, material.blend != Blend::Additive));
    if (lights.count == 0) return;
    glUniform4fv(program.Location("lightSpheres"), SurfaceFeatures::MaxPointLights, &lights.spheres[0].x);
    glUniform3fv(program.Location("lightColors"), SurfaceFeatures::MaxPointLights, &lights.colors[0].x);
}

const Gl::Program& MeshPass::Select(const CameraView& view, const SurfaceFeatures& features) {
    // An unknown set of features gets an empty slot, filled at once. The program lives behind its
    // own pointer, so the addresses in upToDate and inUse stay valid as the map grows.
    std::unique_ptr<Gl::Program>& slot = programs[features];
    if (!slot) slot = BuildSurfaceShader(features);
    const Gl::Program& program = *slot;
    // Must come before any Set, which acts on the program in use. Surfaces in a row with the same
    // features switch only once.
    if (std::exchange(inUse, &program) != &program) program.Use();
    if (std::ranges::count(upToDate, &program) > 0) return program;

    upToDate.push_back(&program);
    program.Set("worldToClip", view.worldToClip);
    program.Set("towardsSun", view.towardsSun);
    program.Set("sunColor", view.sunColor);
    program.Set("skyLight", Rgb(view.atmosphere.skyLight));
    program.Set("groundLight", Rgb(view.atmosphere.groundLight));
    program.Set("fogColor", Rgb(view.atmosphere.horizon));
    program.Set("fogRamp", view.fogRamp);
    shadows.Bind(program);
    return program;
}

}  // namespace Rubbleyard
