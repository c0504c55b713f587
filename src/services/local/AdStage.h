#pragma once

#include <deque>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"
#include "services/Services.h"

namespace Rubbleyard {

/// Puts the local services' views over the game. They outlive scenes.
class AdStage final : public System {
public:
    using Build = std::function<void(SceneObject& canvas)>;

    explicit AdStage(const AdLayout& adLayout) : layout(adLayout) {}

    const AdLayout& Layout() const { return layout; }

    /// A canvas beside which the game goes on. It stays until the caller destroys it.
    SceneObject& CreateOverlay(std::string name) const;

    /// Shows a view that takes all touches and holds the game still and silent. They come one at a time, in turn.
    void Present(std::string name, Build build);
    /// Ends the view that is up.
    void Dismiss();

private:
    struct Waiting {
        std::string name;
        Build build;
    };

    void ShowNext();

    AdLayout layout;
    std::deque<Waiting> waiting;
    Ref<SceneObject> presented;
    float timeScaleBefore = 1;
};

}  // namespace Rubbleyard
