/*
 * Shows one grade option: its text, white when open and grey when not, and the icon and glow of
 * its grade. The GradeOptInfo overload resolves the option to a stat or an event; a stat goes on
 * to the StatusDelta overload, an event's description is written directly. SetIcon shares no state
 * with either, so text and icon can be set in any order.
 */
#include "lobby/shell/common/grade_option_element.h"

#include <algorithm>
#include <string>

#include "data/battle_records/events/events_data.h"
#include "data/static_data/equipment_stat_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/locale/locale_manager.h"
#include "player/helpers/status_type_helper.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Common {
namespace {

// The glow of each grade family: Common to Epic, Unique, Legend.
constexpr size_t kLowGlow = 0;
// Like kLowGlow, a position in _gradeEffects, so the order of that list must match.
constexpr size_t kUniqueGlow = 1;
constexpr size_t kLegendGlow = 2;

}  // namespace

void GradeOptionElement::Bind(platform::Image& icon, QvText& valueText, std::vector<platform::SceneObject*> gradeEffects) {
    _icon = platform::Ref<platform::Image>(icon);
    _valueText = platform::Ref<QvText>(valueText);
    _gradeEffects.clear();
    // A null glow keeps an empty place, so the glows after it stay at their grade's index.
    for (platform::SceneObject* glow : gradeEffects) _gradeEffects.emplace_back(glow ? platform::Ref<platform::SceneObject>(*glow) : platform::Ref<platform::SceneObject>());
}

void GradeOptionElement::SetData(const StatusDelta& statusDelta, bool isOpen) {
    QvText* text = _valueText.Get();
    if (!text) return;
    const std::string name = LocaleManager::Instance().Get(StatusTypeHelper::GetKey(statusDelta.Type));
    UIExtensionMethod::SetFormatString(*text, statusDelta.GetUIValue(), name, statusDelta.Type != StatusType::SuperArmorCrash, " +", isOpen);
    text->SetColor(isOpen ? UI::ColorConstant::White() : UI::ColorConstant::TextGray);
}

void GradeOptionElement::SetData(const QARVO::StaticData::GradeOptInfo& gradeOptInfo, bool isOpen) {
    // Both start as null and GetGradeOption fills them in by reference; if a stat is set it wins
    // over an event.
    const QARVO::StaticData::SubStatInfo* subStat = nullptr;
    const ::EventsData* eventData = nullptr;
    gradeOptInfo.GetGradeOption(subStat, eventData);
    if (subStat) {
        SetData(subStat->Stat, isOpen);
        return;
    }
    QvText* text = _valueText.Get();
    if (!text) return;
    // With neither a stat nor an event the text is written empty, so a reused element doesn't keep
    // its previous line.
    const std::string desc = eventData ? LocaleManager::Instance().Get(eventData->GetDesc()) : std::string();
    UIExtensionMethod::WriteText(*text, isOpen ? desc : QvText::RemoveTag(desc));
    text->SetColor(isOpen ? UI::ColorConstant::White() : UI::ColorConstant::TextGray);
}

void GradeOptionElement::SetIcon(::Grade grade) {
    const ::Grade base = ItemTypeHelper::ToMinGrade(grade);
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(::UI::Constant::GetCommonSprite("icon_grade_" + ::UI::LowerName(platform::EnumToString(base))));
    if (_gradeEffects.empty()) return;
    // The choice goes by the base grade, not the grade passed in. A base of Unique lights glow 1
    // and the loop turns the others off; a list too short to hold the chosen index ends with no
    // glow lit.
    const size_t lit = base == ::Grade::Legend ? kLegendGlow : base == ::Grade::Unique ? kUniqueGlow : kLowGlow;
    for (size_t i = 0; i < _gradeEffects.size(); ++i) {
        if (platform::SceneObject* glow = _gradeEffects[i].Get()) glow->SetActive(i == lit);
    }
}

}  // namespace QARVO::Lobby::Common
