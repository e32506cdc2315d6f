/*
 * Fills a monster card and reports clicks on it. One SetData scales the figures by the wave's
 * rates, while the other shows the base health, takes a click action and accepts null for an empty
 * card. Both keep a bare pointer to the monster record, which must stay alive while the card can
 * be clicked.
 */
#include "lobby/shell/common/monster_element.h"

#include <utility>

#include "data/vocabulary/item_type_helper.h"
#include "foundation/extensions/number_text.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Modes {
namespace {

// A monster without a picture shows no icon rather than a blank quad.
void ShowIcon(platform::Image& icon, std::string_view monsterId) {
    auto sprite = UI::Constant::GetMonsterSprite(monsterId);
    icon.SetEnabled(sprite != nullptr);
    // Moved after the null test above, which needs the pointer intact.
    icon.SetSprite(std::move(sprite));
}

}  // namespace

void MonsterElement::Awake() {
    if (platform::Button* button = _bt.Get()) button->onClick.AddListener([this] { OnClick_Monster(); });
}

void MonsterElement::OnDestroy() {
    // The listener captured this component, so it must not remain on a button that outlives it.
    if (platform::Button* button = _bt.Get()) button->onClick.RemoveAllListeners();
}

void MonsterElement::SetData(const ::WaveData& waveData, const ::MonsterData& monster) {
    _monsterData = &monster;
    if (platform::Image* icon = _monsterIcon.Get()) ShowIcon(*icon, monster.GetId());
    if (QvText* name = _name.Get()) name->SetLocale(monster.Name());
    // Base health times the wave's rate: 1000 at a rate of 1.5 is shown as 1500 in short unit
    // form.
    if (QvText* hp = _hp.Get()) hp->SetText(Extensions::ConvertNumberUnit(monster.MaxHp * waveData.HpRate));
    if (QvText* armor = _armor.Get()) armor->SetText(Extensions::ConvertNumberUnit(waveData.ArmorRate * static_cast<float>(monster.Armor)));
    if (platform::Image* grade = _grade.Get()) grade->SetColor(ItemTypeHelper::ToGradeColor(monster.Grade));
}

void MonsterElement::SetData(const ::MonsterData* monster, OnClick onClick) {
    if (!monster) {
        // Dropping record and action together leaves an empty card nothing to report.
        _monsterData = nullptr;
        _onClick = nullptr;
        SetEmpty(true);
        return;
    }
    SetEmpty(false);
    _onClick = std::move(onClick);
    _monsterData = monster;
    if (platform::Image* icon = _monsterIcon.Get()) ShowIcon(*icon, monster->GetId());
    if (QvText* name = _name.Get()) name->SetLocale(monster->Name());
    if (QvText* hp = _hp.Get()) hp->SetText(Extensions::ToMoneyString(monster->MaxHp));
    if (platform::Image* grade = _grade.Get()) grade->SetColor(ItemTypeHelper::ToGradeColor(monster->Grade));
}

void MonsterElement::SetEmpty(bool empty) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(empty ? 0.0f : 1.0f);
        group->SetInteractable(!empty);
        // Lets pointer input pass through an empty card to whatever lies beneath.
        group->SetBlocksRaycasts(!empty);
    }
    if (platform::SceneObject* shown = _grMonster.Get()) shown->SetActive(!empty);
}

void MonsterElement::OnClick_Monster() {
    // A card without an action, or without a monster, ignores the click.
    if (_onClick && _monsterData) _onClick(*_monsterData);
}

}  // namespace QARVO::Lobby::Modes
