/*
 * Splits a mesh along a plane, triangle by triangle. CutIntoPieces checks the target, brings the
 * world plane into the mesh's own space and calls CutMesh, which feeds the triangles to a Cut. The
 * Cut passes whole triangles to one of two Meshers, divides those that straddle the plane and
 * notes where the plane crosses them. Finish has to come last: it chains the noted points into
 * outlines, caps both sides and moves the Meshers' contents out.
 */
#include "game/blade/MeshSlicer.h"

#include <numeric>

#include "engine/render/MeshRenderer.h"
#include "game/blade/Mesher.h"
#include "game/blade/Outlines.h"

namespace Rubbleyard::Tavrensk::MeshSlicer {
namespace {

/// Turns a triangle over if it faces away from the normal of its first corner.
void FaceAlongNormal(Triangle& triangle) {
    const auto& [first, second, third] = triangle;
    if (Dot(Cross(second.position - first.position, third.position - first.position), first.normal) < 0) {
        // Exchanging two corners reverses the winding, while each corner keeps its own attributes.
        std::swap(triangle[0], triangle[2]);
    }
}

Corner CornerOf(const Mesh& mesh, std::uint32_t index) {
    Corner corner{mesh.positions[index], mesh.normals[index], mesh.uvs[index], mesh.tangents[index]};
    // Colors are optional; without them the corner keeps its default white.
    if (!mesh.colors.empty()) corner.color = mesh.colors[index];
    return corner;
}

// CornerOf reads these four arrays with one index, so their lengths must agree. CutMesh does not
// ask this itself; CutIntoPieces does so before calling it.
bool CanCut(const Mesh& mesh) {
    const std::size_t count = mesh.positions.size();
    return mesh.normals.size() == count && mesh.uvs.size() == count && mesh.tangents.size() == count;
}

/// One cut: left is the plane's positive side.
class Cut {
public:
    Cut(const Plane& plane, std::size_t corners)
        : bladePlane(plane), leftSideMesher(corners), rightSideMesher(corners) {}

    void Sort(const Triangle& triangle, std::size_t submesh) {
        // A corner exactly on the plane counts as right. Heights 0, 0 and -1 therefore send the
        // triangle whole to the right, while 0, 0 and 2 split it.
        const auto onLeft = std::ranges::count_if(triangle, [this](const Corner& corner) { return IsLeft(corner); });
        if (onLeft == 0 || onLeft == 3) {
            (onLeft == 0 ? rightSideMesher : leftSideMesher).AddTriangle(triangle, submesh);
        } else {
            Split(triangle, submesh);
        }
    }

    std::array<MeshPtr, 2> Finish(std::size_t capSubMesh) {
        for (const Outline& outline : ChainOutlines(verticesNew)) Fill(outline, capSubMesh);
        return {std::move(leftSideMesher).GetMesh("Split Mesh Left"),
                std::move(rightSideMesher).GetMesh("Split Mesh Right")};
    }

private:
    /// The first and the last corner on one side; the same one, if it is alone there.
    struct Side {
        const Corner* first = nullptr;
        const Corner* last = nullptr;
    };

    float HeightOf(const Corner& corner) const { return Dot(bladePlane.normal, corner.position) + bladePlane.distance; }
    bool IsLeft(const Corner& corner) const { return HeightOf(corner) > 0; }

    /// Always from left to right, so that the two triangles of an edge get the very same point.
    Corner Crossing(const Corner& left, const Corner& right) const {
        // The left height is above 0 and the right one is not, so the divisor is positive and t
        // lies above 0 and up to 1. Heights 3 and -1 give 3 / 4, three quarters of the way to the
        // right corner.
        const float t = HeightOf(left) / (HeightOf(left) - HeightOf(right));
        return {Lerp(left.position, right.position, t), Lerp(left.normal, right.normal, t), Lerp(left.uv, right.uv, t),
                Vec4(Lerp(Vec3(left.tangent), Vec3(right.tangent), t), 0),
                Color32::From(Lerp(left.color.ToColor(), right.color.ToColor(), t))};
    }

    // One side holds a lone corner and the other two. With A and C on the left and B on the right,
    // start lies on A-B and end on C-B. The left gets A-start-end and A-C-end, which together fill
    // its four-sided part; the right gets B-start-end, and its second triangle B-B-end is dropped
    // as flat.
    void Split(const Triangle& triangle, std::size_t submesh) {
        Side left;
        Side right;
        for (const Corner& corner : triangle) {
            Side& side = IsLeft(corner) ? left : right;
            side = {side.first ? side.first : &corner, &corner};
        }
        const Corner start = Crossing(*left.first, *right.first);
        const Corner end = Crossing(*left.last, *right.last);
        // ChainOutlines takes neighboring entries as the two ends of a segment, so points must go
        // in by twos.
        verticesNew.insert(verticesNew.end(), {start.position, end.position});

        AddUnlessFlat(leftSideMesher, {*left.first, start, end}, submesh);
        AddUnlessFlat(leftSideMesher, {*left.first, *left.last, end}, submesh);
        AddUnlessFlat(rightSideMesher, {*right.first, start, end}, submesh);
        AddUnlessFlat(rightSideMesher, {*right.first, *right.last, end}, submesh);
    }

    // Drops a triangle whose second or third corner lies on its first, as happens for the side
    // with the lone corner. Takes a copy, because FaceAlongNormal may reorder it.
    static void AddUnlessFlat(Mesher& mesher, Triangle triangle, std::size_t submesh) {
        const auto meetsFirst = [&](const Corner& other) {
            return DistanceSquared(triangle[0].position, other.position) < SamePlace;
        };
        if (meetsFirst(triangle[1]) || meetsFirst(triangle[2])) return;
        FaceAlongNormal(triangle);
        mesher.AddTriangle(triangle, submesh);
    }

    void Fill(const Outline& outline, std::size_t submesh) {
        const Vec3& normal = bladePlane.normal;
        // The mean of the outline's points. ChainOutlines puts at least two into each outline, so
        // the size is not zero.
        const Vec3 center =
            std::accumulate(outline.begin(), outline.end(), Vec3()) / static_cast<float>(outline.size());
        const Vec3 up{normal.y, -normal.x, normal.z};
        const Vec3 left = Cross(normal, up);
        // Texture coordinates are measured from the center, which itself lands on (0.5, 0.5).
        const auto cornerAt = [&](const Vec3& point) {
            return Corner{point, -normal, Vec2(Dot(point - center, left), Dot(point - center, up)) + 0.5f};
        };

        // The remainder closes the fan: four points give the edges 0-1, 1-2, 2-3 and 3-0, each
        // joined to the center.
        for (std::size_t i = 0; i < outline.size(); ++i) {
            Triangle triangle{cornerAt(outline[i]), cornerAt(outline[(i + 1) % outline.size()]), cornerAt(center)};
            FaceAlongNormal(triangle);
            leftSideMesher.AddTriangle(triangle, submesh);
            // The left piece lies on the positive side, so its cap looks along -normal. The right
            // cap uses the same corners with the normal reversed, and must be wound anew to match.
            for (Corner& corner : triangle) corner.normal = normal;
            FaceAlongNormal(triangle);
            rightSideMesher.AddTriangle(triangle, submesh);
        }
    }

    Plane bladePlane;
    Mesher leftSideMesher;
    Mesher rightSideMesher;
    /// Where the plane crosses each split triangle, in pairs.
    std::vector<Vec3> verticesNew;
};

}  // namespace

std::array<MeshPtr, 2> CutMesh(const Mesh& mesh, const Plane& plane, std::size_t capSubMesh) {
    // Mesher stores three vertices per triangle, so the index count is the room that an uncut mesh
    // would need. Split triangles and caps can still make a side outgrow it.
    Cut cut(plane, mesh.indices.size());
    for (std::size_t submesh = 0; submesh < mesh.SubMeshCount(); ++submesh) {
        const std::span<const std::uint32_t> indices = mesh.Indices(submesh);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            cut.Sort({CornerOf(mesh, indices[i]), CornerOf(mesh, indices[i + 1]), CornerOf(mesh, indices[i + 2])},
                     submesh);
        }
    }
    return cut.Finish(capSubMesh);
}

std::optional<std::array<SceneObject*, 2>> CutIntoPieces(SceneObject& target, const Vec3& anchorPoint,
                                                         const Vec3& normalDirection, const MaterialPtr& capMaterial) {
    auto* renderer = target.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh || !CanCut(*renderer->mesh)) return std::nullopt;
    std::vector<MaterialPtr>& materials = renderer->materials;
    if (materials.empty() || !materials.back() || !capMaterial) return std::nullopt;
    // A piece that is cut again keeps all its caps in one sub-mesh.
    if (materials.back()->name != capMaterial->name) materials.push_back(capMaterial);

    const Transform& pose = target.GetTransform();
    // The direction is negated because CutMesh returns the positive side first, and the target is
    // to keep what lies behind the plane. The distance then puts the anchor at height 0: with
    // normal (0, 1, 0) and a local anchor at y = 2 it is -2, and a point at y = 5 has height 3.
    const Vec3 normal = Normalized(pose.DirectionToLocal(-normalDirection));
    const auto [left, right] =
        CutMesh(*renderer->mesh, {normal, -Dot(normal, pose.PointToLocal(anchorPoint))}, materials.size() - 1);

    target.SetName("left side");
    renderer->mesh = left;
    SceneObject& other = SceneObject::Create("right side", pose.Position(), pose.Rotation());
    other.GetTransform().SetLocalScale(pose.LocalScale());
    // Both pieces need the same material list, since their sub-meshes are numbered alike and the
    // cap's is the last.
    other.Add<MeshRenderer>(right).materials = materials;
    return std::array{&target, &other};
}

}  // namespace Rubbleyard::Tavrensk::MeshSlicer
