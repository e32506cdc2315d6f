#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/static_data/item_model.h"
#include "data/static_data/money_model.h"
#include "data/static_data/random_box_model.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/non_item_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/text.h"
#include "player/goods/consume_model.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Common::UI {

// The small square that shows one good anywhere in the game: its icon, grade frame, count, level,
// rank stars, amplification, S-rank mark and tap. Each fill sets every part it knows of; parts the
// template leaves out are skipped. Main thread only.
class RewardElement : public platform::Component {
public:
    // Receives the cell's own object, for tooltips that point at it.
    using ClickAction = std::function<void(platform::SceneObject& target)>;

    void SetData(const std::string& itemId, ::Grade grade);
    void SetData(NonItemType type, int64_t count, bool useIncomeGold);
    void SetData(const MoneyModel& moneyModel, bool useIncomeGold);
    void SetData(const ItemModel& item);
    void SetData(const ConsumeModel& item);
    // A box id missing from the random reward table leaves the cell empty.
    void SetData(const QARVO::StaticData::RandomBoxModel& item);

    void SetCount(int64_t min, int64_t max, bool showCount);
    void ShowCount(bool show);
    void SetRank(bool active, ::Grade rank);
    void SetLevel(bool active, int32_t level);
    void SetGrade(::Grade grade);
    void SetAmplifying(int32_t amp);
    // A sprite of the common atlas.
    void SetIcon(const std::string& iconPath);
    void SetReceived(bool received);
    bool IsReceived() const { return _received && _received->ActiveSelf(); }
    void SetButtonInteractable(bool interactable);
    void ActiveRedDot(bool active);
    // Replaces every listener of the cell's button.
    void SetOnClick(ClickAction action);

    platform::SceneObject* Layout() const { return _layout.Get(); }
    platform::Image* Icon() const { return _icon.Get(); }
    platform::Button* Button() const { return _button.Get(); }
    // The count text; nullptr when the template has none.
    platform::Text* CountText() const { return _count.Get(); }

    ::Grade Grade = ::Grade::Undefined;
    std::string Name;
    int64_t Count = 0;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_layout", &RewardElement::_layout, platform::Need::Required)
            .Reference("_icon", &RewardElement::_icon, platform::Need::Required)
            .Reference("_button", &RewardElement::_button)
            .Reference("_count", &RewardElement::_count)
            .Reference("_rankElement", &RewardElement::_rankElement)
            .Reference("_grade", &RewardElement::_grade)
            .Reference("_sIcon", &RewardElement::_sIcon)
            .Reference("_level", &RewardElement::_level)
            .Reference("_received", &RewardElement::_received)
            .Reference("_grAmplifying", &RewardElement::_grAmplifying)
            .Reference("_amplifyingText", &RewardElement::_amplifyingText)
            .Reference("_shineFx", &RewardElement::_shineFx)
            .Value("_runeIconSize", &RewardElement::_runeIconSize)
            .Value("_partsIconSize", &RewardElement::_partsIconSize)
            .Value("_moneyIconSize", &RewardElement::_moneyIconSize)
            .Value("_consumeIconSize", &RewardElement::_consumeIconSize)
            .Reference("_redDotView", &RewardElement::_redDotView);
    }

protected:
    void ShowSRank(bool show);
    void SetIconSize(platform::Vector2 size, bool centred);

private:
    platform::Ref<platform::SceneObject> _layout;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _count;
    platform::Ref<QARVO::Lobby::Common::RankElement> _rankElement;
    platform::Ref<platform::Image> _grade;
    platform::Ref<platform::Image> _sIcon;
    platform::Ref<QvText> _level;
    platform::Ref<platform::SceneObject> _received;
    platform::Ref<platform::SceneObject> _grAmplifying;
    platform::Ref<QvText> _amplifyingText;
    platform::Ref<platform::SceneObject> _shineFx;
    platform::Vector2 _runeIconSize{100, 100};
    platform::Vector2 _partsIconSize{100, 100};
    platform::Vector2 _moneyIconSize{100, 100};
    platform::Vector2 _consumeIconSize{100, 100};
    platform::Ref<platform::SceneObject> _redDotView;
};

}  // namespace QARVO::Common::UI
