/*
 * Connects badge counts to the views that display them, using the type as the key on both sides.
 * Models and views may arrive in either order: a refresh without a view still updates the count,
 * and a view is brought up to date as it registers. Calls for a type with no model or no view do
 * nothing.
 */
#include "lobby/shell/red_dot/red_dot_manager.h"

#include "foundation/enum_info.h"
#include "lobby/shell/red_dot/abstract_red_dot_model.h"
#include "lobby/shell/red_dot/red_dot_view.h"

namespace QARVO::Lobby::RedDot {

void RedDotManager::RegisterModel(RedDotType type, AbstractRedDotModel* model) { _RedDotModels[type] = model; }

AbstractRedDotModel* RedDotManager::FindModel(RedDotType type) const {
    const auto found = _RedDotModels.find(type);
    return found == _RedDotModels.end() ? nullptr : found->second;
}

RedDotView* RedDotManager::FindView(RedDotType type) const {
    const auto found = _RedDotViews.find(type);
    return found == _RedDotViews.end() ? nullptr : found->second.Get();
}

void RedDotManager::RefreshModel(RedDotType type) {
    if (AbstractRedDotModel* model = FindModel(type)) {
        // The recount must come first, because UpdateView only reads the stored counts.
        model->Refresh();
        model->UpdateView();
    }
}

void RedDotManager::UpDateModel(RedDotType type) {
    if (AbstractRedDotModel* model = FindModel(type)) model->UpdateView();
}

void RedDotManager::ActiveView(RedDotType redDotType, bool value) {
    if (RedDotView* view = FindView(redDotType)) view->Active(value);
}

bool RedDotManager::CanActiveView(RedDotType type) const {
    const AbstractRedDotModel* model = FindModel(type);
    return model && AbstractRedDotModel::CanActiveView(*model);
}

bool RedDotManager::TryParse(const std::string& name, RedDotType& type) {
    // _Undefined is a real member name and would parse, so it is refused separately.
    return EnumInfo<RedDotType>::TryParse(name, type, StringComparison::Ordinal) && type != RedDotType::_Undefined;
}

void RedDotManager::RegisterView(const std::string& type, RedDotView& redDotView) {
    RedDotType parsed{};
    if (!TryParse(type, parsed)) return;
    _RedDotViews[parsed] = platform::Ref<RedDotView>(redDotView);
    // The model may have been counted before this view existed; without this call the view would
    // not show that count until the next update.
    UpDateModel(parsed);
}

void RedDotManager::UnRegisterView(const std::string& type, RedDotView&) {
    RedDotType parsed{};
    if (TryParse(type, parsed)) _RedDotViews.erase(parsed);
}

}  // namespace QARVO::Lobby::RedDot
