#pragma once

#include <string_view>

namespace Rubbleyard {

class Camera;
class PostVolume;

/// The stored picture options, each one integer, and what puts each in force. A missing one counts as 0, and so does
/// a choice that is out of range.
namespace QualityOptions {

inline constexpr std::string_view DisplayFps = "Display FPS";
inline constexpr std::string_view BloomEffect = "Bloom Effect";
inline constexpr std::string_view PostEffects = "Post Effects";
inline constexpr std::string_view FogEffect = "Fog Effect";
inline constexpr std::string_view DynamicResolution = "Dynamic Resolution";
inline constexpr std::string_view VerticalSync = "vSync";
inline constexpr std::string_view Hdr = "HDR";
inline constexpr std::string_view QualityLevel = "Quality Level";
inline constexpr std::string_view ResolutionQuality = "Resolution Quality";
inline constexpr std::string_view AntiAliasing = "Anti Aliasing";

/// Only the first time ever: stores the defaults, and the size of the screen that resolutions are shares of.
void WriteFirstRunDefaults();

bool IsOn(std::string_view key);
int StoredLevel();
int StoredResolution();
int StoredAntiAliasing();

/// With no volume given, acts on the scene's first, if it has one.
void ApplyBloom(PostVolume* volume);
void ApplyPostEffects(Camera& camera);
void ApplyFog();
void ApplyDynamicResolution();
void ApplyResolution();
void ApplyAntiAliasing();
void ApplyLevel();
void ApplyVerticalSync();
void ApplyHdr();

}  // namespace QualityOptions
}  // namespace Rubbleyard
