/*
 * Opens the enhancement popups as detached tasks. ShowEnhancePopup maps a gear kind to its popup
 * class and calls that class's static Show, which passes through ShowPopup to Open. Open is the
 * one step where the kinds differ: parts are filled through the fill hook, runes and relics
 * through beforeShow.
 */
#include "lobby/characters/gear/gear_enhance_popups.h"

#include <type_traits>

#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Gear {
namespace {

template <class TPopup>
platform::Task<void> Open(EnhanceType enhanceType) {
    // The parts popup shows before it fills, so that its rank-up tutorial finds the list shown.
    if constexpr (std::is_same_v<TPopup, Equipments::EquipmentEnhancePopup>) {
        // The hook captures the tab by value, because it may run after Open has returned. The data
        // is set before the tutorial starts, so the tutorial meets a filled list.
        return ::UI::OpenPopup<TPopup>(TPopup::Key, {.fill = [enhanceType](TPopup& popup) {
                                                        popup.SetData(enhanceType);
                                                        TutorialManager::StartSubTutorial(SubTutorialType::PartsRankUp);
                                                    }});
    } else {
        return ::UI::OpenPopup<TPopup>(TPopup::Key, {.beforeShow = [enhanceType](TPopup& popup) { popup.SetPanel(enhanceType, true); }});
    }
}

template <class TPopup>
void ShowPopup(EnhanceType enhanceType) {
    platform::FireAndForget(Open<TPopup>(enhanceType), TPopup::Key);
}

}  // namespace

void ShowEnhancePopup(IShortcutScreens::Gear gear) {
    // There is no default case: a value outside the three kinds opens nothing.
    switch (gear) {
        case IShortcutScreens::Gear::Parts: Equipments::EquipmentEnhancePopup::Show(EnhanceType::RankUp); return;
        case IShortcutScreens::Gear::Rune: Runes::RuneEnhancePopup::Show(EnhanceType::RankUp); return;
        case IShortcutScreens::Gear::Relic: Relics::RelicEnhancePopup::Show(EnhanceType::RankUp); return;
    }
}

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Equipments {
// Show is defined in this source file because ShowPopup sits in its unnamed namespace and cannot
// be called from the header.
void EquipmentEnhancePopup::Show(EnhanceType enhanceType) { Gear::ShowPopup<EquipmentEnhancePopup>(enhanceType); }
}  // namespace QARVO::Lobby::Equipments

namespace QARVO::Lobby::Runes {
void RuneEnhancePopup::Show(EnhanceType enhanceType) { Gear::ShowPopup<RuneEnhancePopup>(enhanceType); }
}  // namespace QARVO::Lobby::Runes

namespace QARVO::Lobby::Relics {
void RelicEnhancePopup::Show(EnhanceType enhanceType) { Gear::ShowPopup<RelicEnhancePopup>(enhanceType); }
}  // namespace QARVO::Lobby::Relics
