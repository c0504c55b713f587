/*
 * Builds the program for a surface by putting preprocessor switches in front of two shared shader
 * texts. The vertex stage keeps sunlight apart from sky and ground light, so that the fragment
 * stage can let the shadow map dim the sun's share alone. Point lights are added next, cell
 * shading scales the sum, and fog and blending come last. For unlit surfaces only colour,
 * emission, fog and blending remain, unless point lights are switched on.
 */
#include "engine/render/gl/SurfaceShader.h"

#include <fmt/core.h>

namespace Rubbleyard {
namespace {

// Light is summed in display values. That is cheap, and keeps the palettes' colours as they were chosen.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
uniform mat4 objectToWorld, worldToClip, worldToShadow;
uniform vec4 color;
uniform vec3 emission, towardsSun, sunColor, skyLight, groundLight;
uniform vec2 fogRamp;
uniform float cellSize, shadowOffset;
out vec4 shaded;
out vec4 sunlitAndFog;
out vec3 shadowPoint;
out vec3 cell;
out vec3 worldPoint, worldNormal, albedo;

const float SunStrength = 0.45;
// Walls that the sun misses still differ by the way they face, so that corners read in the shade.
const vec3 SideBias = vec3(-0.015, 0.0, 0.05);

void main() {
    vec4 world = objectToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    shaded = color * vertexColor;
    sunlitAndFog = vec4(vec3(0.0), gl_Position.w * fogRamp.x + fogRamp.y);
#if LIT
    mat3 axes = mat3(objectToWorld);
    vec3 scaleSquared = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 facing = normalize(axes * (normal / max(scaleSquared, 1e-12)));
    worldPoint = world.xyz;
    worldNormal = facing;
    albedo = shaded.rgb;
    float incidence = max(dot(facing, towardsSun), 0.0);
    sunlitAndFog.rgb = shaded.rgb * sunColor * (SunStrength * incidence * (1.5 - 0.5 * incidence));
    shaded.rgb *= mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + dot(abs(facing), SideBias);
    shadowPoint = (worldToShadow * vec4(world.xyz + facing * shadowOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
#if VOXEL
    // The two axes along the face come first, then the one into it.
    vec3 inside = position / cellSize - normal * 0.25 + 0.5;
    vec3 weight = abs(normal);
    cell = weight.x > max(weight.y, weight.z) ? inside.yzx : weight.y > weight.z ? inside.zxy : inside;
#endif
    shaded.rgb += emission;
})";

// Shadows fade out towards the rim of the focus: with a `shadowFocus.w` of 1.25, fading starts
// 0.35 of the map's width from the middle and ends at 0.4. The w of a light sphere acts as one
// over its range: at 0.1, a light 5 away has a square of 0.25 and a falloff of 0.75, squared to
// about 0.56, and beyond 10 it adds nothing. The output is premultiplied, so a `blending.y` of 0
// gives purely additive colour, and fog then dims it instead of tinting it.
constexpr const char* FragmentShader = R"(
uniform mediump sampler2DShadow shadowMap;
uniform float shadowTexel;
// xyz: the middle of the part of the map that shows shadows. w: how many times as wide the whole map is.
uniform vec4 shadowFocus;
uniform vec3 fogColor;
// x: 1 when the colour is weighed by its alpha. y: how much of what lies behind it hides.
uniform vec2 blending;
uniform vec4 lightSpheres[MAX_POINT_LIGHTS];
uniform vec3 lightColors[MAX_POINT_LIGHTS];
in vec4 shaded;
in vec4 sunlitAndFog;
in vec3 shadowPoint;
in vec3 cell;
in vec3 worldPoint, worldNormal, albedo;
out vec4 pixel;

const float CellContrast = 0.075;
const float EdgeDarkness = 0.085;
const float EdgeWidth = 0.05;
const float PointLightStrength = 0.32;

float SunShare() {
#if SOFT_SHADOWS
    vec3 a = vec3(0.8, 0.35, 0.0) * shadowTexel;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                        texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#else
    float lit = texture(shadowMap, shadowPoint);
#endif
    vec3 fromCentre = abs(shadowPoint - shadowFocus.xyz) * vec3(shadowFocus.ww, 1.0);
    float outside = clamp(max(max(fromCentre.x, fromCentre.y), fromCentre.z) * 16.0 - 7.0, 0.0, 1.0);
    return max(lit, outside);
}

// Edges and then shades fade out as cells near the size of a pixel, before they can shimmer.
float CellShade() {
    vec3 whole = floor(cell);
    float seed = fract(dot(whole, vec3(0.3183, 0.7549, 0.5698)));
    float noise = fract(seed * (seed + 3.7) * 41.3) - 0.5;
    vec2 perPixel = fwidth(cell.xy);
    float coarseness = max(perPixel.x, perPixel.y);
    vec2 toEdge = 0.5 - abs(cell.xy - whole.xy - 0.5);
    vec2 edge = clamp(1.0 - toEdge / (EdgeWidth + perPixel), 0.0, 1.0);
    return 1.0 + noise * CellContrast * clamp(1.5 - 2.0 * coarseness, 0.0, 1.0) -
           max(edge.x, edge.y) * EdgeDarkness * clamp(1.0 - 3.5 * coarseness, 0.0, 1.0);
}

vec3 PointLighting() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
        vec3 toLight = (lightSpheres[i].xyz - worldPoint) * lightSpheres[i].w;
        float square = dot(toLight, toLight) + 1e-6;
        float falloff = max(1.0 - square, 0.0);
        float facing = max(dot(worldNormal, toLight) * inversesqrt(square) * 0.7 + 0.3, 0.0);
        sum += lightColors[i] * (falloff * falloff * facing);
    }
    return sum * PointLightStrength;
}

void main() {
    vec3 light = shaded.rgb;
#if LIT
    light += sunlitAndFog.rgb * SunShare();
#endif
#if POINT_LIGHTS
    light += albedo * PointLighting();
#endif
#if VOXEL
    light *= CellShade();
#endif
    float clear = clamp(1.0 - sunlitAndFog.a, 0.0, 1.0);
    float alpha = mix(1.0, shaded.a, blending.x);
    pixel = vec4(mix(fogColor * blending.y, light, clear * clear), blending.y) * alpha;
})";

}  // namespace

// The caller owns the result, and nothing is cached here. The vertex text divides the normal by
// the squared length of each axis before turning it, which gives correct normals under uneven
// scale without inverting a matrix: with x doubled, the normal's x becomes 1/4 * 2 = 1/2. The
// floor of 1e-12 there avoids a division by zero for a flattened object.
std::unique_ptr<Gl::Program> BuildSurfaceShader(const SurfaceFeatures& features) {
    // `{:d}` prints a bool as 1 or 0, which `#if` can evaluate. Voxel shading sets both LIT and
    // VOXEL, since it adds cells to a lit surface. MAX_POINT_LIGHTS is defined for each variant
    // because the fragment text sizes its uniform arrays by it even with POINT_LIGHTS at 0.
    const std::string switches = fmt::format(
        "#define LIT {:d}\n#define VOXEL {:d}\n#define SOFT_SHADOWS {:d}\n#define POINT_LIGHTS {:d}\n"
        "#define MAX_POINT_LIGHTS {}\n",
        features.shading != Shading::Unlit, features.shading == Shading::Voxel, features.softShadows,
        features.pointLights, SurfaceFeatures::MaxPointLights);
    // Both stages get the same switches, so that whatever one reads under a switch the other has
    // written. If they differed, the fragment stage could read values such as `cell` or
    // `shadowPoint` that were never set.
    return std::make_unique<Gl::Program>(switches + VertexShader, switches + FragmentShader);
}

}  // namespace Rubbleyard
