/*
 * Keeps badges in step with the counts in a tree of nodes. State is read downwards, through a
 * node's whole subtree, and written upwards, from a changed node to its root.
 */
#include "lobby/shell/red_dot/abstract_red_dot_model.h"

#include "lobby/shell/red_dot/red_dot_manager.h"

namespace QARVO::Lobby::RedDot {

void AbstractRedDotModel::AddChild(std::unique_ptr<AbstractRedDotModel> childModel) {
    if (!childModel) return;
    childModel->ParentModel = this;
    ChildModels.push_back(std::move(childModel));
}

void AbstractRedDotModel::Init() {
    RedDotManager::Instance().RegisterModel(Type(), this);
    for (const auto& child : ChildModels) child->Init();
    Refresh();
    UpdateView();
}

bool AbstractRedDotModel::CanActiveView(const AbstractRedDotModel& model) {
    if (model.RedDotCount > 0) return true;
    for (const auto& child : model.ChildModels) {
        if (CanActiveView(*child)) return true;
    }
    return false;
}

void AbstractRedDotModel::ActiveAllView() {
    for (AbstractRedDotModel* node = this; node; node = node->ParentModel) RedDotManager::Instance().ActiveView(node->Type(), true);
}

void AbstractRedDotModel::UpdateView() {
    for (AbstractRedDotModel* node = this; node; node = node->ParentModel) {
        if (CanActiveView(*node)) {
            node->ActiveAllView();
            // Stopping is enough because a lit node lights all its ancestors. With a leaf at 0 and
            // its sibling at 1, the leaf goes dark and the parent lights.
            return;
        }
        RedDotManager::Instance().ActiveView(node->Type(), false);
    }
}

}  // namespace QARVO::Lobby::RedDot
