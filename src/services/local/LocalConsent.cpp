/*
 * Answers consent requests on the device. An update takes over from the simulated conditions
 * whether a form is required, and each such update allows the form to be shown once at most,
 * provided no answer is stored yet. The form's buttons store the answer, dismiss the stage and
 * then reply. Replies are raised through delayed answers, so a caller is not called back inside
 * its own call.
 */
#include "engine/storage/Preferences.h"
#include "services/local/AdStage.h"
#include "services/local/HouseKit.h"
#include "services/local/LocalSdks.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {
namespace {

using namespace House;

constexpr const char* Question =
    "May advertisements be chosen to suit you?\n\n"
    "This form is a placeholder: your answer is kept on this device, nothing is sent anywhere, and the game is the "
    "same either way.";

void AddAnswer(SceneObject& form, const std::string& text, bool consents, const Reply<const ServiceError&>& reply) {
    const UiBox box = UiBox::Inside(consents ? Anchor::BottomRight : Anchor::BottomLeft, Vec2(32), {268, 68});
    SceneObject& button = AddPlate(form, text, box, Sprite::Box(14).Tinted(consents ? Blue : Shade));
    AddHeading(button, UiBox::Fill(), text, 24, consents ? Color::White : Ink);
    OnTap(button, [consents, reply] {
        // A refusal is stored as 0. ShowFormIfRequired looks for the entry, not its value, so
        // either answer keeps the question from being asked again.
        Use<Preferences>().SetInt(ConsentKey, consents);
        Use<AdStage>().Dismiss();
        AnswerSoon([reply] { reply.Raise({}); });
    });
}

void BuildForm(SceneObject& canvas, const Reply<const ServiceError&>& reply) {
    AddPlate(canvas, "Backdrop", UiBox::Fill(), Sprite::Box().Tinted(Color::Black.WithAlpha(0.6f)));
    SceneObject& form = AddPlate(canvas, "Form", UiBox::Centered({620, 380}), Sprite::Box(26).Tinted(Paper));
    AddHeading(form, UiBox::Row(30, 48, 32), "Your privacy", 34);
    AddParagraph(form, UiBox::Row(92, 164, 40), Question, 22);
    AddAnswer(form, "Do not consent", false, reply);
    AddAnswer(form, "Consent", true, reply);
}

class LocalConsent final : public ConsentSdk {
public:
    void RequestUpdate(Reply<const ServiceError&> reply) override {
        AnswerLater([this, reply] {
            const ServiceConditions& conditions = Use<ServiceConditions>();
            // On an error `required` keeps its former value, so a failed update does not call for
            // a form by itself.
            if (conditions.consentError) return reply.Raise("The consent information could not be updated");
            required = conditions.consentRequired;
            reply.Raise({});
        });
    }

    void ShowFormIfRequired(Reply<const ServiceError&> reply) override {
        // The flag is cleared before the stored answer is looked at. It starts out false, so
        // without a successful update the caller gets an empty reply and no form.
        if (!std::exchange(required, false) || Use<Preferences>().Has(ConsentKey)) {
            return AnswerSoon([reply] { reply.Raise({}); });
        }
        Use<AdStage>().Present("Consent form", [reply](SceneObject& canvas) { BuildForm(canvas, reply); });
    }

private:
    bool required = false;
};

}  // namespace

std::unique_ptr<ConsentSdk> MakeLocalConsent() {
    return std::make_unique<LocalConsent>();
}

}  // namespace Rubbleyard
