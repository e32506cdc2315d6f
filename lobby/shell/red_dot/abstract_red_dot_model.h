#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lobby/shell/red_dot/red_dot_type.h"

namespace QARVO::Lobby::RedDot {

// One node of the badge tree: what it counts itself, its parent and its children. A badge is lit
// when its own node or any node below it counts something. A node owns its children.
class AbstractRedDotModel {
public:
    explicit AbstractRedDotModel(AbstractRedDotModel* parent) : ParentModel(parent) {}
    virtual ~AbstractRedDotModel() = default;
    AbstractRedDotModel(const AbstractRedDotModel&) = delete;
    AbstractRedDotModel& operator=(const AbstractRedDotModel&) = delete;

    virtual RedDotType Type() const = 0;
    // Recounts RedDotCount from the player cache.
    virtual void Refresh() = 0;

    // Makes a child of this node, appended after the earlier ones.
    template <class TModel, class... Args>
    TModel& Add(Args&&... args) {
        auto child = std::make_unique<TModel>(this, std::forward<Args>(args)...);
        TModel& made = *child;
        AddChild(std::move(child));
        return made;
    }
    void AddChild(std::unique_ptr<AbstractRedDotModel> childModel);

    // Registers this subtree, counts it children first, and updates its badges.
    void Init();
    // Lights this badge and its ancestors when it has something to show; otherwise unlights it and
    // carries on with the parent.
    void UpdateView();
    void ActiveAllView();
    static bool CanActiveView(const AbstractRedDotModel& model);

    AbstractRedDotModel* ParentModel = nullptr;
    std::vector<std::unique_ptr<AbstractRedDotModel>> ChildModels;
    int32_t RedDotCount = 0;
};

}  // namespace QARVO::Lobby::RedDot
