#include "lobby/screens/modes/stage_cells.h"

#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/extensions/number_text.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Modes {
namespace {

// A monster without a picture shows no icon rather than a blank quad.
void ShowIcon(platform::Image& icon, std::string_view monsterId) {
    auto sprite = UI::Constant::GetMonsterSprite(monsterId);
    icon.SetEnabled(sprite != nullptr);
    icon.SetSprite(std::move(sprite));
}

}  // namespace

void MonsterElement::Awake() {
    if (platform::Button* button = _bt.Get()) button->onClick.AddListener([this] { OnClick_Monster(); });
}

void MonsterElement::OnDestroy() {
    if (platform::Button* button = _bt.Get()) button->onClick.RemoveAllListeners();
}

void MonsterElement::SetData(const ::WaveData& waveData, const ::MonsterData& monster) {
    _monsterData = &monster;
    if (platform::Image* icon = _monsterIcon.Get()) ShowIcon(*icon, monster.GetId());
    if (QvText* name = _name.Get()) name->SetLocale(monster.Name());
    if (QvText* hp = _hp.Get()) hp->SetText(Extensions::ConvertNumberUnit(monster.MaxHp * waveData.HpRate));
    if (QvText* armor = _armor.Get()) armor->SetText(Extensions::ConvertNumberUnit(waveData.ArmorRate * static_cast<float>(monster.Armor)));
    if (platform::Image* grade = _grade.Get()) grade->SetColor(ItemTypeHelper::ToGradeColor(monster.Grade));
}

void MonsterElement::SetData(const ::MonsterData* monster, OnClick onClick) {
    if (!monster) {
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
        group->SetBlocksRaycasts(!empty);
    }
    if (platform::SceneObject* shown = _grMonster.Get()) shown->SetActive(!empty);
}

void MonsterElement::OnClick_Monster() {
    if (_onClick && _monsterData) _onClick(*_monsterData);
}

void CharacterSlotElement::SetData(const std::shared_ptr<Model::DB::Character>& character) {
    _character = character;
    const bool shown = character != nullptr;
    if (Common::RankElement* stars = _rankElement.Get()) stars->Owner().SetActive(shown);
    if (QvText* level = _levelText.Get()) level->Owner().SetActive(shown);
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (platform::Image* bg = _bgImage.Get()) bg->Owner().SetActive(shown);
    if (platform::SceneObject* empty = _emptySlot.Get()) empty->SetActive(!shown);
    if (platform::Image* glow = _backGlowImage.Get()) glow->SetColor(platform::Color::White().WithAlpha(0));
    if (platform::Image* portrait = _characterImage.Get()) portrait->Owner().SetActive(shown);
    if (QvText* name = _nameText.Get()) name->Owner().SetActive(shown);
    if (!shown) return;
    const auto* info = character->Info();
    if (QvText* name = _nameText.Get()) name->SetLocale(info ? info->Name() : std::string());
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(character->Rank, 5);
    if (QvText* level = _levelText.Get()) level->SetText(Extensions::ToLevelString(character->Level));
    if (platform::SceneObject* glow6 = _rank6Glow.Get()) glow6->SetActive(character->Rank == 6);
    if (platform::Image* glow = _backGlowImage.Get(); glow && info) {
        glow->SetColor(platform::Color::FromBytes(info->BackGlowColor.r, info->BackGlowColor.g, info->BackGlowColor.b, info->BackGlowColor.a));
    }
    if (platform::Image* portrait = _characterImage.Get()) {
        // Hidden until the portrait has loaded, so the placeholder quad never flashes white.
        portrait->SetEnabled(false);
        UI::Constant::SetCharacterSprite(*portrait, character->Id, character->Rank);
    }
}

}  // namespace QARVO::Lobby::Modes
