#include "content/hud/Guide.h"

#include "content/ui/GameButtons.h"
#include "content/ui/Icons.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyBinding.h"
#include "game/sandbox/GuideClick.h"
#include "game/sandbox/SpawnPanel.h"
#include "game/shell/CutoutMaskUI.h"
#include "game/shell/TutorialActive.h"
#include "game/shell/UserGuide.h"

namespace Rubbleyard::Hud {

namespace {

constexpr float DragTutorialTime = 7;
/// Covers the widest screen from any point on it.
constexpr Vec2 ShadeSize{6000};

/// Swings its object to and fro about where it was put.
class Sway final : public Component {
public:
    explicit Sway(const Vec2& farthest, float perSecond) : reach(farthest, 0), rate(2 * Pi * perSecond) {}

    void OnCreate() override { rest = GetTransform().LocalPosition(); }
    void OnUpdate() override {
        phase += rate * Time::RealDelta();
        GetTransform().SetLocalPosition(rest + reach * std::sin(phase));
    }

private:
    Vec3 reach;
    float rate;
    Vec3 rest;
    float phase = 0;
};

/// Ends the tutorial beside it once that has shown for long enough.
class TutorialTimer final : public Component {
public:
    void OnEnable() override { StartRoutine(EndLater()); }

private:
    Routine EndLater() {
        co_await Seconds(DragTutorialTime);
        Require<TutorialActive>().END();
    }
};

/// Takes the keys of the control that its step points at, so that they press the hole as a finger on it would.
class BorrowsKeys final : public Component {
public:
    Ref<GuideClick> step;

    void OnUpdate() override {
        const KeyBinding* owner = step->followTarget ? step->followTarget->GetInTree<KeyBinding>() : nullptr;
        Require<KeyBinding>().keys = owner ? owner->keys : std::vector<Key>{};
    }
};

/// Between the health bar below and the thumbs' buttons on either side, even on a 4:3 screen.
const UiBox LowCaption = UiBox::Inside(Anchor::Bottom, {0, 64}, {360, 124});
/// Between the open drawer above and the middle of the screen, clear of what lands ahead of the player.
const UiBox HighCaption = UiBox::At(Anchor::Center, {0, -15}, {360, 124});

struct StepLook {
    Vec2 holeSize;
    float holeRadius;
    /// Of the pointing hand, from the bottom of the hole.
    Vec2 fingerOffset{8, -34};
};

void AddCaption(SceneObject& parent, std::string text, const UiBox& box = LowCaption) {
    SceneObject& plate = Ui::AddImage(parent, "Caption", box, Sprite::Box(Theme::PanelRadius), Theme::Window).Object();
    Ui::AddLabel(plate, "Text", UiBox::Fill(14), {.text = std::move(text), .style = FontStyle::Bold, .wrap = true});
}

/// Dims and blocks the whole screen except for one hole, which is the step's button.
GuideClick& AddStep(UserGuide& guide, const StepLook& look, std::string text) {
    const auto& [holeSize, holeRadius, fingerOffset] = look;
    SceneObject& root = Ui::AddGroup(guide.Object(), "Step");
    GuideClick& step = root.Add<GuideClick>();
    step.Guide = guide;
    guide.GuideClicks.emplace_back(step);

    SceneObject& spot = Ui::AddGroup(root, "Spot", UiBox::Centered(holeSize));
    step.clickButton = spot.Require<UiRect>();
    SceneObject& hole = Ui::AddImage(spot, "Hole", UiBox::Fill(), Sprite::Box(holeRadius)).Object();
    hole.Add<UiMask>();
    Ui::AddGroup(hole, "Shade", UiBox::Centered(ShadeSize)).Add<CutoutMaskUI>().color = Theme::Backdrop;

    const Sprite rim = Sprite::Outline(holeRadius, 4).Tinted(Theme::Accent);
    SceneObject& target = Ui::AddGroup(spot, "GuideTarget");
    Ui::Clickable(Ui::MakeButton(target, rim)).onClick.Add(step, &GuideClick::Click);
    target.Add<KeyBinding>();
    target.Add<BorrowsKeys>().step = step;
    Ui::AddImage(spot, "Finger", UiBox::At(Anchor::Bottom, fingerOffset, Vec2(72)), Icons::Tap)
        .Object()
        .Add<Sway>(Vec2(0, 7), 1.4f);
    AddCaption(root, std::move(text));
    return step;
}

void CreateDragTutorial() {
    SceneObject& root = Ui::CreateCanvas(std::string(UserGuide::DragTutorialName), Theme::Order::Guide);
    root.Add<TutorialActive>().OnShowCompleted.Add(root, &SceneObject::Hide);
    root.Add<TutorialTimer>();
    Ui::AddImage(root, "Finger", UiBox::At(Anchor::Center, {0, -130}, Vec2(84)), Icons::Tap)
        .Object()
        .Add<Sway>(Vec2(90, 0), 0.5f);
    AddCaption(root, "Hold a finger on it to drag it around. Swipe on the right to look.", HighCaption);
}

}  // namespace

SceneObject& CreateGuide(SpawnObjectManager& spawner) {
    constexpr int Props = static_cast<int>(Categories::Props);
    SpawnPanelDirect& panel = *spawner.panel;
    UserGuide& guide = Ui::CreateCanvas("Guide", Theme::Order::Guide).Add<UserGuide>();
    // Wide enough for the key's badge on the button's corner; the hand comes from the left, off the ammunition.
    GuideClick& open = AddStep(guide, {Vec2(100), 32, {-42, -34}}, "Welcome to the yard! Open the catalogue.");
    GuideClick& browse = AddStep(guide, {{112, 82}, 20}, "Everything you can spawn is in here. Try the props.");
    GuideClick& pick = AddStep(guide, {Vec2(126), 20}, "Choose one.");
    GuideClick& place = AddStep(guide, {Vec2(110), 55}, "Now tap the world to place it.");

    open.followTarget = spawner.showSpawnPanelButton->Object();
    open.OnClick.Add(spawner, &SpawnObjectManager::ShowPanel);
    browse.followTarget = panel.categoriesButtons[Props]->Object();
    browse.OnClick.Add(guide, [&panel, &pick] {
        panel.selectCategories(Props);
        pick.followTarget = panel.spawnedItemObjects.at(0)->Object();
    });
    pick.OnClick.Add(panel, [&panel] { panel.SelectItemInList(0); });
    place.invokeClick = true;
    place.OnClick.Add(guide, &UserGuide::TutorialCompleted);

    CreateDragTutorial();
    guide.Object().Hide();
    return guide.Object();
}

}  // namespace Rubbleyard::Hud
