/*
 * Draws a frame: it notes the bound framebuffer, sorts the running cameras and draws each in turn,
 * either into an offscreen target or straight into the window. The first camera settles the
 * target's format, the shadows and the post processing for all of them. The passes share one mesh
 * cache, and each camera starts from the state that `ResetState` sets. When there is a target, the
 * post pass comes last and brings it to the window.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Running.h"
#include "engine/render/gl/EffectPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/SkyPass.h"

namespace Rubbleyard {
namespace {

std::vector<Camera*> CamerasInOrder() {
    const auto running = Running<Camera>::All();
    std::vector<Camera*> cameras(running.begin(), running.end());
    // The lowest depth is drawn first and the others over it; cameras of equal depth keep the
    // order in which they began to run.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

TargetFormat FormatFor(const Camera& camera) {
    const Quality& quality = Use<Quality>();
    const float scale = camera.allowDynamicResolution ? quality.DynamicScale() : 1;
    // The scale applies to each side, so 1920 by 1080 at 0.5 becomes 960 by 540. A side never
    // falls below one pixel.
    const TargetFormat wanted{.size = glm::max(Int2(Vec2(Use<Display>().RenderSize()) * scale), 1),
                              .sampleCount = quality.ActivePipeline().sampleCount,
                              .hdr = quality.ActivePipeline().supportsHdr,
                              .depth = true};
    return wanted.Supported();
}

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// The state that every pass may count on, whatever was drawn since the last frame.
void ResetState() {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glDisable(capability);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    // Clearing depth obeys this mask: were it left off by an earlier pass, the next camera's depth
    // clear would do nothing.
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    glFrontFace(GL_CW);
}

}  // namespace

class SceneRenderer::Passes {
public:
    RenderStats stats;

    void Draw() {
        // Asked before anything else is bound, since the window's framebuffer need not be number
        // 0.
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        window = static_cast<GLuint>(bound);
        windowSize = Use<Display>().WindowSize();
        stats = {};
        cache.DropUnused();
        ResetState();

        const std::vector<Camera*> cameras = CamerasInOrder();
        if (cameras.empty()) {
            BindWindow();
            Clear(Color::Black);
        } else {
            DrawCameras(cameras);
        }
        stats.residentMeshes = cache.Count();
    }

private:
    void DrawCameras(std::span<Camera* const> cameras) {
        const Camera& first = *cameras.front();
        const TargetFormat format = FormatFor(first);
        stats.targetSize = format.size;
        stats.sampleCount = format.sampleCount;
        // With nothing to be done to the picture afterwards, it goes straight into the window and saves a copy.
        if (!first.postProcessing && format == TargetFormat{.size = windowSize, .depth = true}) {
            // An empty target also tells `DrawCamera` to bind the window and skips the post pass.
            target.reset();
        } else if (!target || target->Format() != format) {
            // Made anew only when the format changes, such as when the dynamic scale takes a step.
            target.emplace(format);
        }

        for (const Camera* camera : cameras) {
            DrawCamera(*camera, camera == &first);
            ResetState();
        }
        if (target) post.Draw(*target, first.postProcessing, window, windowSize);
    }

    void DrawCamera(const Camera& camera, bool isFirst) {
        const CameraView view(camera, stats.targetSize);
        glEnable(GL_DEPTH_TEST);
        if (isFirst) shadows.Draw(view, cache, stats.shadows);

        target ? target->Bind() : BindWindow();
        // The first camera has to clear unless the sky is its backdrop, as the target may still
        // hold the last frame. A later camera with neither a solid colour nor the sky draws over
        // the picture so far.
        if (camera.backdrop == Backdrop::SolidColor || (isFirst && camera.backdrop != Backdrop::Sky)) {
            Clear(camera.backgroundColor);
        }
        // The stencil shares the depth's words, and it is slower to clear a part of each.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Squeezes depths into the range from 0 to `SkyPass::NearestDepth`; `ResetState` widens it
        // again after the camera.
        glDepthRangef(0, SkyPass::NearestDepth);
        meshes.DrawOpaque(view, stats.meshes);
        // The sky follows the opaque meshes, whose depths are then known, and precedes the blended
        // ones, which need it behind them to mix with.
        if (camera.backdrop == Backdrop::Sky) sky.Draw(view, stats.meshes);
        meshes.DrawBlended(view, stats.meshes);
        effects.Draw(view, stats.effects);
    }

    void BindWindow() const {
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        glViewport(0, 0, windowSize.x, windowSize.y);
    }

    GLuint window = 0;
    Int2 windowSize;
    std::optional<RenderTarget> target;
    MeshCache cache;
    ShadowPass shadows;
    SkyPass sky;
    // Declared after the cache and the shadows that it is given, so it is built after them and
    // destroyed before them.
    MeshPass meshes{cache, shadows};
    EffectPass effects;
    PostPass post;
};

SceneRenderer::SceneRenderer() : passes(std::make_unique<Passes>()) {}
// Defaulted here, where `Passes` is complete, as the `unique_ptr` needs that to delete it.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw() {
    passes->Draw();
}

const RenderStats& SceneRenderer::Stats() const {
    return passes->stats;
}

}  // namespace Rubbleyard
