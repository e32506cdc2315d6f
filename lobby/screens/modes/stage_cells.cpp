/*
 * Draws a party slot for a character or for none. SetData works in two passes: the first switches
 * the filled and empty looks by whether there is a character, and the second, reached only with a
 * character, fills in the details. Each widget is looked up and skipped if absent.
 */
#include "lobby/screens/modes/stage_cells.h"

#include "data/battle_records/actors/character_data.h"
#include "foundation/extensions/number_text.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Modes {

void CharacterSlotElement::SetData(const std::shared_ptr<Model::DB::Character>& character) {
    _character = character;
    const bool shown = character != nullptr;
    if (Common::RankElement* stars = _rankElement.Get()) stars->Owner().SetActive(shown);
    if (QvText* level = _levelText.Get()) level->Owner().SetActive(shown);
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (platform::Image* bg = _bgImage.Get()) bg->Owner().SetActive(shown);
    if (platform::SceneObject* empty = _emptySlot.Get()) empty->SetActive(!shown);
    // Made transparent first, so neither an empty slot nor a character without static info shows a
    // coloured glow.
    if (platform::Image* glow = _backGlowImage.Get()) glow->SetColor(platform::Color::White().WithAlpha(0));
    if (platform::Image* portrait = _characterImage.Get()) portrait->Owner().SetActive(shown);
    if (QvText* name = _nameText.Get()) name->Owner().SetActive(shown);
    if (!shown) return;
    const auto* info = character->Info();
    // Without static info the name is set from an empty string, while stars and level still come
    // from the character itself.
    if (QvText* name = _nameText.Get()) name->SetLocale(info ? info->Name() : std::string());
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(character->Rank, 5);
    if (QvText* level = _levelText.Get()) level->SetText(Extensions::ToLevelString(character->Level));
    // Set on both outcomes, so a slot going from a rank 6 character to a rank 5 one loses the
    // glow.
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
