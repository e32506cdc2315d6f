/*
 * Keeps one bag panel and moves it between four tabs. Open finds or creates the panel and refills
 * the tab last shown; a tab tap goes through OnClick_Tab to SetData, which hides the four list
 * groups, refills one list and shows its group. Taps on entries come back from the lists as
 * callbacks and can end in a tooltip that gets the _descPosTrans object as its target. Combine-all
 * and enhance act on _tabType, which SetData writes before it touches any list.
 */
#include "lobby/characters/bag/bag_panel.h"

#include <string>
#include <type_traits>

#include "data/static_data/item_model.h"
#include "data/static_data/item_tables.h"
#include "data/store/static_info.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/characters/gear/gear_calls.h"
#include "lobby/characters/gear/gear_enhance_popup.h"
#include "platform/ui/templates/ui_template.h"
#include "player/combine/combine_helper.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/helpers/money_type_helper.h"
#include "ui/helpers/shortcut_helper.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/message_box/check_message_box.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::Bag {
namespace {

constexpr const char* kCharacterParam = "Character";
constexpr const char* kCharacterPrefix = "Character_";

// Hides through the canvas group and leaves the object active. Transparency alone would not do: a
// hidden list lying over the shown one would still catch its touches.
void ShowGroup(platform::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

// Searches from the start after each erase, so an occurrence formed by joining the two remaining
// halves goes too. `part` must not be empty: find would return 0 forever and the loop would not
// end.
std::string WithoutEvery(std::string text, const std::string& part) {
    for (size_t found = text.find(part); found != std::string::npos; found = text.find(part)) text.erase(found, part.size());
    return text;
}

}  // namespace

BagPanel* BagPanel::Open(platform::SceneObject* parent) {
    BagPanel* bag = instance_.Get();
    if (!bag) {
        const auto bagTemplate = platform::UiTemplates::Find(Key);
        bag = bagTemplate ? bagTemplate->Instantiate<BagPanel>(parent) : nullptr;
        if (!bag) return nullptr;
        instance_ = platform::Ref<BagPanel>(bag);
    }
    // Runs for a new and for a kept panel alike; `parent` matters only when the panel is created.
    bag->Owner().SetActive(true);
    bag->Show();
    return bag;
}

void BagPanel::Awake() {
    if (_CombineAllBt) _CombineAllBt->onClick.AddListener([this] { OnClick_CombineAll(); });
    if (_EnhanceBt) {
        _EnhanceBt->onClick.AddListener([this] { OnClick_Enhance(); });
        _EnhanceBt->Owner().SetActive(false);
    }
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        // The button's index becomes the tab, so _tabButtons must be listed in BagTabType order:
        // index 0 opens Money, index 3 opens Relic.
        if (_tabButtons[i]) _tabButtons[i]->onClick.AddListener([this, i] { OnClick_Tab(static_cast<BagTabType>(i)); });
    }
}

void BagPanel::OnDestroy() {
    // Only the registered panel clears the reference; another instance being destroyed leaves it
    // alone.
    if (instance_.Get() == this) instance_ = nullptr;
}

bool BagPanel::IsListShown(BagTabType tab) const {
    // Indexed by the tab's value, so the order must follow BagTabType, with money first.
    const platform::CanvasGroup* groups[] = {_moneyListGroup.Get(), _equipmentListGroup.Get(), _runeListGroup.Get(), _relicListGroup.Get()};
    const platform::CanvasGroup* group = groups[static_cast<size_t>(tab)];
    // Comparing with exactly 1.0f works because ShowGroup writes only 0 or 1.
    return group && group->Alpha() == 1.0f && group->BlocksRaycasts();
}

// Also serves to refresh the current tab: Show passes _tabType back in, so reopening the bag
// refills its list.
void BagPanel::SetData(BagTabType tab) {
    _tabType = tab;
    for (platform::CanvasGroup* group : {_equipmentListGroup.Get(), _runeListGroup.Get(), _relicListGroup.Get(), _moneyListGroup.Get()}) {
        ShowGroup(group, false);
    }
    const bool combines = tab == BagTabType::Parts || tab == BagTabType::Rune;
    for (const auto& shown : {_grButton, _equipmentLine, _moneyLine}) {
        if (shown) shown->SetActive(combines);
    }
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        if (!_tabButtons[i]) continue;
        const bool selected = static_cast<size_t>(tab) == i;
        _tabButtons[i]->SetEnable(selected, !selected);
    }
    switch (tab) {
        case BagTabType::Money:
            if (_moneyListView) {
                _moneyListView->SetData([this](bool firstTap, const MoneyListView::ModelRef& model) { OnClickShowMoneyByMoneyListView(firstTap, model); },
                                        true);
            }
            ShowGroup(_moneyListGroup.Get(), true);
            break;
        case BagTabType::Parts:
            if (_equipmentListView) {
                _equipmentListView->SetData(true, nullptr, [this](bool, const auto& item) { ShowGearTooltip(item); }, true,
                                            ::EquipmentSlotType::_Undefined);
            }
            ShowGroup(_equipmentListGroup.Get(), true);
            SetRedDotView();
            break;
        case BagTabType::Rune:
            if (_runeListView) _runeListView->SetData(true, nullptr, [this](bool, const auto& item) { ShowGearTooltip(item); }, true, ::StatusType::Undefined);
            ShowGroup(_runeListGroup.Get(), true);
            SetRedDotView();
            break;
        case BagTabType::Relic:
            if (_relicListView) _relicListView->SetData(true, nullptr, [this](bool, const auto& item) { ShowGearTooltip(item); }, true, ::StatusType::Undefined);
            ShowGroup(_relicListGroup.Get(), true);
            break;
    }
}

// One flag drives both the button and the badge, so they agree. SetData calls this for Parts and
// Rune only, the tabs on which the button group is active.
void BagPanel::SetRedDotView() {
    bool enable = false;
    if (_tabType == BagTabType::Parts) enable = EnhanceHelper::CombineHelper::CanPartsCombineAll();
    if (_tabType == BagTabType::Rune) enable = EnhanceHelper::CombineHelper::CanRuneCombineAll();
    if (_CombineAllBt) _CombineAllBt->SetEnable(enable);
    if (_combineAllRedDotView) _combineAllRedDotView->Active(enable);
}

void BagPanel::OnClick_Tab(BagTabType tab) {
    ::UI::UISoundHelper::PlayAndForget(::UI::UISoundHelper::ButtonClickId());
    // A tap on the open tab plays the sound but does not refill the list.
    if (tab != _tabType) SetData(tab);
}

void BagPanel::OnClick_CombineAll() {
    // The box's callback captures this copy and not the panel, so the answer applies to the tab
    // the question was asked on, even if the bag has since changed tab or gone.
    const BagTabType tab = _tabType;
    if (tab != BagTabType::Parts && tab != BagTabType::Rune) return;
    ::UI::CheckMessageBox::Show(
        "", CodeLocaleManager::GetValue(CodeLocale::Service_UI_CombineAll), CodeLocaleManager::GetValue(CodeLocale::Service_UI_Include_SRankItem),
        [tab](bool includeSRank) {
            if (tab == BagTabType::Parts) {
                // The installed call can be empty, and then confirming does nothing.
                if (const auto& combineAll = Gear::GearCalls<Gear::PartsKind>::Installed().CombineAll) combineAll(includeSRank);
            } else if (const auto& combineAll = Gear::GearCalls<Gear::RuneKind>::Installed().CombineAll) {
                combineAll(includeSRank);
            }
        },
        nullptr, false, true, true);
}

void BagPanel::OnClick_Enhance() {
    switch (_tabType) {
        case BagTabType::Parts: Gear::ShowEnhancePopup(IShortcutScreens::Gear::Parts); break;
        case BagTabType::Rune: Gear::ShowEnhancePopup(IShortcutScreens::Gear::Rune); break;
        case BagTabType::Relic: Gear::ShowEnhancePopup(IShortcutScreens::Gear::Relic); break;
        case BagTabType::Money: break;
    }
}

// One body serves parts, runes and relics, which share the members read here; it is instantiated
// by the list callbacks in SetData.
template <class TItem>
void BagPanel::ShowGearTooltip(const std::shared_ptr<TItem>& item) {
    if (!item || !_descPosTrans) return;
    const ItemModel model(item->Id, 1, item->Level, item->Grade(), item->Amp, item->Serial);
    QARVO::Common::UI::RewardElementHelper::OnClickEquipment(_descPosTrans->Owner(), model, false, true);
}

void BagPanel::OnClickShowMoneyByMoneyListView(bool, const MoneyListView::ModelRef& model) {
    ::UI::UITouchClose* closer = _touchClose.Get();
    // An earlier tap may have switched touch closing off for its button tooltip, so each tap
    // restores it first, before any early return.
    if (closer) closer->SetCanClose(true);
    if (!model || !_descPosTrans) return;
    platform::SceneObject* target = &_descPosTrans->Owner();
    if (const auto* money = dynamic_cast<const QARVO::Model::DB::Money*>(model.get())) {
        TooltipHelper::ShowNonItemTooltip("", target, MoneyTypeHelper::GetNonItemType(money->MoneyType()), false, true);
        return;
    }
    // An entry that is neither money nor a consumable with a material row gets no tooltip.
    const auto* consume = dynamic_cast<const QARVO::Model::DB::Consume*>(model.get());
    const StaticData::MaterialInfo* material = consume ? MaterialRowOf(*consume) : nullptr;
    if (!material) return;
    if (material->Param.empty()) {
        TooltipHelper::ShowTooltip(consume->Id, target, false, true);
        return;
    }
    // A filled Param that does not mention a character shows nothing.
    if (material->Param.find(kCharacterParam) == std::string::npos) return;
    // The bag must not close on a touch while the button tooltip is up; both callbacks below turn
    // closing on again.
    if (closer) closer->SetCanClose(false);
    // A Param of "Character_Abc" leaves "Abc", the id handed to the shortcut.
    const std::string characterId = WithoutEvery(material->Param, kCharacterPrefix);
    // The callbacks can run after the panel is gone, so they hold Refs and test them instead of
    // capturing raw pointers.
    platform::Ref<BagPanel> self(this);
    platform::Ref<::UI::UITouchClose> closerRef(closer);
    TooltipHelper::ShowButtonTooltip(
        consume->Id, target, false, true,
        [self, closerRef, characterId] {
            // Closing is restored before the bag hides, because the panel is kept and would
            // otherwise reopen unable to close on a touch.
            if (closerRef) closerRef->SetCanClose(true);
            if (self) self->Owner().SetActive(false);
            const ShortcutInfo shortcut{ShortcutType::Character, characterId};
            ShortcutHelper::Play(&shortcut);
        },
        [closerRef] {
            if (closerRef) closerRef->SetCanClose(true);
        });
}

}  // namespace QARVO::Lobby::Bag
