/*
 * Builds placeholder advertisements out of plates, glyphs and text. The full-screen one is queued
 * with AdStage's Present and ended by Dismiss from its close button, while the banner and the
 * native card sit on overlay canvases that the caller gets back and has to destroy. Taps, opening
 * and closing reach the caller through AnswerSoon; only the end of the countdown calls it
 * directly.
 */
#include "services/local/HouseAds.h"

#include <fmt/core.h>

#include "engine/host/Host.h"
#include "engine/ui/KeyBinding.h"
#include "services/local/AdStage.h"
#include "services/local/HouseKit.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard::House {
namespace {

constexpr int SecondsToWatch = 3;
constexpr char32_t MegaphoneGlyph = 0xef49;
constexpr char32_t CloseGlyph = 0xe5cd;
constexpr Color Violet = Color::Hex(0x6a4fd8);
constexpr Vec2 MarkSize{44, 28};
constexpr const char* Slogan = "Your advertisement here";
constexpr const char* Explanation = "A house placeholder. Nothing is fetched or sent.";

/// Counts down in real time, since the game is held.
class Countdown final : public Component {
public:
    // The callback is taken by value because the coroutine outlives the call that starts it; a
    // reference could dangle after the first wait.
    Routine Run(std::function<void()> onWatched) {
        // Shows 3, 2 and 1 for a second each, so the reward comes about three seconds after the
        // start.
        for (int left = SecondsToWatch; left > 0; --left) {
            Require<UiText>().text = fmt::format("Reward in {}", left);
            co_await RealSeconds(1);
        }
        Require<UiText>().text = "Reward earned";
        onWatched();
    }
};

Anchor AnchorOf(ScreenCorner corner) {
    // Indexed by the enum's value, so the order has to match ScreenCorner: BottomLeft is 2 and
    // picks the third entry. Change the two together.
    constexpr std::array Anchors{Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight};
    return Anchors[static_cast<std::size_t>(corner)];
}

void AddArtwork(SceneObject& parent, const UiBox& box, float cornerRadius, std::function<void()> onClicked) {
    SceneObject& artwork = AddPlate(parent, "Artwork", box, Sprite::Box(cornerRadius).Graded(Blue, Violet));
    AddPlate(artwork, "Megaphone", {Vec2(0.16f), Vec2(0.84f)}, Sprite::Glyph(MegaphoneGlyph));
    OnTap(artwork, [onClicked = std::move(onClicked)] {
        Use<Host>().ShowToast("A placeholder leads nowhere");
        AnswerSoon(onClicked);
    });
}

SceneObject& AddCard(SceneObject& parent, const UiBox& box, const std::string& title, std::function<void()> onClicked) {
    SceneObject& card = AddPlate(parent, "Card", box, Sprite::Box(26).Tinted(Paper));
    AddArtwork(card, UiBox::Fill(18, 18, 18, 190), 16, std::move(onClicked));
    // A row spans the card's width less 48 and is placed by its centre above the bottom edge:
    // row(142, 28) is centred at 156 and reaches from 142 to 170. The three rows stack without
    // gaps, from 48 to 96, 142 and 170.
    const auto row = [](float bottom, float height) {
        return UiBox{{0, 0}, {1, 0}, {0, bottom + height / 2}, {-48, height}};
    };
    AddHeading(card, row(142, 28), title, 18, Blue);
    AddHeading(card, row(96, 46), Slogan, 34);
    AddParagraph(card, row(48, 48), Explanation, 19);
    return card;
}

void AddCloseButton(SceneObject& canvas, std::function<void()> onClosed) {
    const UiBox box = UiBox::Inside(Anchor::TopRight, Vec2(24), Vec2(72));
    SceneObject& button = AddPlate(canvas, "Close ad", box, Sprite::Circle().Tinted(Paper));
    AddPlate(button, "Cross", UiBox::Fill(16), Sprite::Glyph(CloseGlyph).Tinted(Ink));
    button.Add<KeyBinding>().keys = {Key::Escape};
    OnTap(button, [onClosed = std::move(onClosed)] {
        // The view is ended before the answer is queued, so by the time the caller hears of it,
        // the next waiting view or the running game is already back.
        Use<AdStage>().Dismiss();
        AnswerSoon(onClosed);
    });
}

void AddCountdown(SceneObject& canvas, std::function<void()> onWatched) {
    const UiBox box = UiBox::Inside(Anchor::TopLeft, {24, 32}, {230, 56});
    SceneObject& pill = AddPlate(canvas, "Countdown", box, Sprite::Circle().Tinted(Paper));
    // The countdown sits on the heading's own object because Run looks for the UiText beside it.
    auto& countdown = AddHeading(pill, UiBox::Fill(), "", 24).Object().Add<Countdown>();
    countdown.StartRoutine(countdown.Run(std::move(onWatched)));
}

}  // namespace

void PresentFullScreen(const FullScreenDesc& desc) {
    // The description is captured by value: behind other views, this builder may wait in the queue
    // long after the caller's copy is gone.
    Use<AdStage>().Present(desc.name, [desc](SceneObject& canvas) {
        AddPlate(canvas, "Backdrop", UiBox::Fill(), Sprite::Box().Graded(Ink, Ink.Shaded(0.55f)));
        SceneObject& card =
            AddCard(canvas, UiBox::At(Anchor::Center, {0, -14}, {640, 500}), desc.title, desc.onClicked);
        // Reaches from 18 to 46 above the card's bottom, just under the lowest text row, which
        // begins at 48.
        AddMark(card, UiBox::Inside(Anchor::BottomLeft, Vec2(18), MarkSize));
        AddCloseButton(canvas, desc.onClosed);
        // The close button is there from the start and does not wait for the countdown, so
        // onClosed can come while onWatched has not been called.
        if (desc.onWatched) AddCountdown(canvas, desc.onWatched);
        // Asked for inside the builder, so onOpened tells of the view coming up and not of its
        // being queued.
        AnswerSoon(desc.onOpened);
    });
}

SceneObject& CreateBanner(std::function<void()> onClicked) {
    constexpr float Inset = 6;
    const AdStage& stage = Use<AdStage>();
    const Vec2 size = stage.Layout().bannerSize - Inset;
    SceneObject& canvas = stage.CreateOverlay("Banner ad");
    SceneObject& strip =
        AddPlate(canvas, "Strip", UiBox::Inside(Anchor::Top, {0, Inset}, size), Sprite::Box(12).Tinted(Paper));
    // A square with the inset left free above and below: a bannerSize 100 high gives a strip of 94
    // and artwork of 82.
    AddArtwork(strip, UiBox::Inside(Anchor::Left, {Inset, 0}, Vec2(size.y - 2 * Inset)), 8, std::move(onClicked));
    AddHeading(strip, UiBox::Row(7, 26, size.y), Slogan, 20);
    AddParagraph(strip, UiBox::Row(32, 20, size.y), "Banner placeholder", 14);
    AddMark(strip, UiBox::Inside(Anchor::Right, {2 * Inset, 0}, MarkSize * 0.85f));
    return canvas;
}

SceneObject& CreateNativeOverlay(ScreenCorner corner, const Vec2& share, ScreenCorner markCorner,
                                 std::function<void()> onClicked) {
    // Pushes the area into its corner: for the corner at (1, 1) and a share of (0.5, 0.4), it
    // starts at (0.5, 0.6) and ends at (1, 1).
    const Vec2 origin = AnchorPoint(AnchorOf(corner)) * (1.0f - share);
    // The negative size makes the card 90 units narrower and 170 lower than that share, which
    // leaves a margin around it.
    const UiBox area{.anchorMin = origin, .anchorMax = origin + share, .size = {-90, -170}};
    SceneObject& canvas = Use<AdStage>().CreateOverlay("Native ad");
    SceneObject& card = AddCard(canvas, area, "NATIVE ADVERTISEMENT", std::move(onClicked));
    AddMark(card, UiBox::Inside(AnchorOf(markCorner), Vec2(18), MarkSize));
    return canvas;
}

}  // namespace Rubbleyard::House
