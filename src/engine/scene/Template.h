#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Where a new copy goes, relative to `parent` if there is one. What is left unset stays as the template built it.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    SceneObject* parent = nullptr;

    /// At the world pose of `transform`, as a root.
    static Placement At(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
    static Placement Under(SceneObject& parent) { return {.parent = &parent}; }
};

/// What every `Template` shares, whatever its type.
struct Blueprint {
    std::string name;
    std::function<Referent&(SceneObject&)> build;
};

struct Instance {
    SceneObject& root;
    Referent& main;
};

/// Builds a copy and wakes it; throws when there is no blueprint.
Instance InstantiateBlueprint(const Blueprint* blueprint, const Placement& placement);

/// A named builder of an object tree, cheap to copy. `T` is what a copy is handed back as: its root object, or the
/// component that the builder returns. The builder wires the tree at the origin while no hook can run.
template <class T = SceneObject>
class Template {
public:
    Template() = default;

    /// `build` takes the root and returns the `T`; for a `Template<>` it may return nothing.
    template <std::invocable<SceneObject&> Build>
    Template(std::string name, Build build)
        : blueprint(std::make_shared<const Blueprint>(Blueprint{std::move(name), Erased(std::move(build))})) {}

    /// Any template serves as a `Template<>`, and one of a derived component as one of its base.
    template <class U>
    requires std::is_same_v<T, SceneObject> || std::derived_from<U, T> Template(const Template<U>& other)
        : blueprint(other.blueprint) {}

    explicit operator bool() const { return blueprint != nullptr; }
    std::string_view Name() const { return blueprint ? std::string_view(blueprint->name) : std::string_view(); }

    /// The creation and enable hooks run before this returns, unless another builder is the caller.
    T& Instantiate(const Placement& placement = {}) const {
        const Instance instance = InstantiateBlueprint(blueprint.get(), placement);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return instance.root;
        } else {
            return static_cast<T&>(instance.main);
        }
    }

private:
    template <class U>
    friend class Template;

    template <class Build>
    static auto Erased(Build build) {
        return [build = std::move(build)](SceneObject& root) -> Referent& {
            if constexpr (std::is_same_v<T, SceneObject>) {
                build(root);
                return root;
            } else {
                T& main = build(root);
                return main;
            }
        };
    }

    std::shared_ptr<const Blueprint> blueprint;
};

}  // namespace Rubbleyard
