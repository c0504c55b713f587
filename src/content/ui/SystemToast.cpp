/*
 * Shows one short message at a time on a plate that fades in and out. The host's event reaches
 * `Show`, which sets the text and starts a routine that drives the plate frame by frame.
 */
#include "content/ui/SystemToast.h"

#include "content/ui/Widgets.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

constexpr float ShowTime = 2;
constexpr float FadeTime = 0.25f;

class SystemToast final : public Component {
public:
    Ref<CanvasGroup> plate;
    Ref<UiText> label;

    void OnCreate() override { Use<Host>().onToast.Add(*this, &SystemToast::Show); }

private:
    void Show(const std::string& message) {
        label->text = message;
        // Stopping first keeps an older routine from hiding the plate under a newer message.
        showing.Stop();
        showing = StartRoutine(ShowForAMoment());
    }

    Routine ShowForAMoment() {
        plate->Object().Show();
        for (float shown = 0; shown < ShowTime; shown += Time::RealDelta()) {
            // Fades at both ends: 0.1 s in and 0.1 s before the end alike give 0.1 / 0.25 = 0.4.
            plate->alpha = Clamp01(std::min(shown, ShowTime - shown) / FadeTime);
            co_await NextFrame();
        }
        plate->Object().Hide();
    }

    RoutineHandle showing;
};

void Build(SceneObject& root) {
    Ui::MakeCanvas(root, Theme::Order::Toasts);
    const UiBox box = UiBox::Inside(Anchor::Bottom, {0, 110}, {320, 56});
    SceneObject& plate = Ui::AddImage(root, "Toast", box, Sprite::Circle(), Theme::Window).Object();
    plate.Hide();
    // On the root, not on the plate, which is hidden between messages.
    auto& toast = root.Add<SystemToast>();
    toast.plate = plate.Add<CanvasGroup>();
    toast.label = Ui::AddLabel(plate, "Message", UiBox::Fill(Theme::Gap), {});
}

}  // namespace

Template<> SystemToastTemplate() {
    return {"System toasts", Build};
}

}  // namespace Rubbleyard
