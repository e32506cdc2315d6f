#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lobby/characters/bag/money_list_view.h"
#include "lobby/characters/gear/gear_list_view.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "ui/popup/ui_touch_close.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::Bag {

// The lobby's inventory: four tabs (money and consumables, parts, runes, relics), a tooltip for any
// tapped entry, and combine-all with its badge on the parts and rune tabs. It is a panel of the lobby
// main screen: it is made once, lives with the lobby, and a touch outside its window hides it. The
// tab shown is kept while hidden, so the bag reopens on it. Main thread only.
class BagPanel : public platform::Component {
public:
    enum class BagTabType { Money = 0, Parts = 1, Rune = 2, Relic = 3 };

    static constexpr const char* Key = "BagPanel";

    // Shows the lobby's bag, making it under `parent` the first time; nullptr when its template is
    // missing.
    static BagPanel* Open(platform::SceneObject* parent);
    // The bag made by Open; nullptr before that or once it is gone.
    static BagPanel* Instance() { return instance_.Get(); }

    void Show() { SetData(_tabType); }
    void SetData(BagTabType tab);
    void OnClick_Tab(BagTabType tab);
    void OnClick_CombineAll();
    void OnClick_Enhance();

    UI::QvButton* CombineAllBt() const { return _CombineAllBt.Get(); }
    BagTabType TabType() const { return _tabType; }
    MoneyListView* MoneyList() const { return _moneyListView.Get(); }
    Equipments::EquipmentListView* PartsList() const { return _equipmentListView.Get(); }
    Runes::RuneListView* RuneList() const { return _runeListView.Get(); }
    Relics::RelicListView* RelicList() const { return _relicListView.Get(); }
    ::UI::UITouchClose* TouchClose() const { return _touchClose.Get(); }
    bool IsButtonGroupShown() const { return _grButton && _grButton->ActiveSelf(); }
    bool IsBadgeLit() const { return _combineAllRedDotView && _combineAllRedDotView->IsLit(); }
    // Whether the tab's list is the one shown.
    bool IsListShown(BagTabType tab) const;

    void OnClickShowMoneyByMoneyListView(bool firstTap, const MoneyListView::ModelRef& model);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        using platform::Need;
        fields.ReferenceList("_tabButtons", &BagPanel::_tabButtons, Need::Required)
            .Reference("_equipmentListView", &BagPanel::_equipmentListView, Need::Required)
            .Reference("_runeListView", &BagPanel::_runeListView, Need::Required)
            .Reference("_relicListView", &BagPanel::_relicListView, Need::Required)
            .Reference("_moneyListView", &BagPanel::_moneyListView, Need::Required)
            .Reference("_equipmentListGroup", &BagPanel::_equipmentListGroup, Need::Required)
            .Reference("_runeListGroup", &BagPanel::_runeListGroup, Need::Required)
            .Reference("_relicListGroup", &BagPanel::_relicListGroup, Need::Required)
            .Reference("_moneyListGroup", &BagPanel::_moneyListGroup, Need::Required)
            .Reference("_descPosTrans", &BagPanel::_descPosTrans, Need::Required)
            .Reference("_grButton", &BagPanel::_grButton)
            .Reference("_CombineAllBt", &BagPanel::_CombineAllBt)
            .Reference("_EnhanceBt", &BagPanel::_EnhanceBt)
            .Reference("_moneyLine", &BagPanel::_moneyLine)
            .Reference("_equipmentLine", &BagPanel::_equipmentLine)
            .Reference("_combineAllRedDotView", &BagPanel::_combineAllRedDotView)
            .Reference("_touchClose", &BagPanel::_touchClose);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class TItem>
    void ShowGearTooltip(const std::shared_ptr<TItem>& item);
    void SetRedDotView();

    std::vector<platform::Ref<UI::QvButton>> _tabButtons;
    platform::Ref<Equipments::EquipmentListView> _equipmentListView;
    platform::Ref<Runes::RuneListView> _runeListView;
    platform::Ref<Relics::RelicListView> _relicListView;
    platform::Ref<MoneyListView> _moneyListView;
    platform::Ref<platform::CanvasGroup> _equipmentListGroup;
    platform::Ref<platform::CanvasGroup> _runeListGroup;
    platform::Ref<platform::CanvasGroup> _relicListGroup;
    platform::Ref<platform::CanvasGroup> _moneyListGroup;
    platform::Ref<platform::RectTransform> _descPosTrans;
    platform::Ref<platform::SceneObject> _grButton;
    platform::Ref<UI::QvButton> _CombineAllBt;
    platform::Ref<platform::Button> _EnhanceBt;
    platform::Ref<platform::SceneObject> _moneyLine;
    platform::Ref<platform::SceneObject> _equipmentLine;
    platform::Ref<RedDot::RedDotView> _combineAllRedDotView;
    platform::Ref<::UI::UITouchClose> _touchClose;

    BagTabType _tabType = BagTabType::Money;

    static inline platform::Ref<BagPanel> instance_;
};

}  // namespace QARVO::Lobby::Bag
