/*
 * Shows full-screen views one after another from a queue, and keeps the time scale at zero and the
 * sound muted from the first until none is left.
 */
#include "services/local/AdStage.h"

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"

namespace Rubbleyard {

SceneObject& AdStage::CreateOverlay(std::string name) const {
    SceneObject& overlay = SceneObject::Create(std::move(name));
    overlay.MakePersistent();
    overlay.SetLayer(Layers::UI);
    overlay.Add<Canvas>().sortOrder = layout.sortOrder;
    return overlay;
}

void AdStage::Present(std::string name, Build build) {
    waiting.push_back({std::move(name), std::move(build)});
    // With a view up, time is already stopped: reading the scale again would save 0, and the game
    // would stay frozen after the last Dismiss.
    if (presented) return;
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    Use<AudioMixer>().SetMuted(true);
    ShowNext();
}

void AdStage::Dismiss() {
    presented->Hide();
    std::exchange(presented, nullptr)->Destroy();
    if (!waiting.empty()) return ShowNext();
    Time::SetScale(timeScaleBefore);
    Use<AudioMixer>().SetMuted(false);
}

void AdStage::ShowNext() {
    // Taken off the queue before build runs, since build may itself call Present and so change the
    // queue.
    const Waiting next = std::move(waiting.front());
    waiting.pop_front();
    Use<Input>().CancelAll();
    presented = CreateOverlay(next.name);
    // One above the overlays: with a layout order of 10, this canvas gets 11.
    ++presented->Require<Canvas>().sortOrder;
    presented->Add<UiImage>().sprite = {};
    next.build(*presented);
}

}  // namespace Rubbleyard
