/*
 * Shows a character's milestone rows in a fixed set of elements and marks at most one of them as
 * open. SetData first finds the last row the character satisfies, then fills or hides each element
 * by its index, and last asks ProgressHelper whether something new is waiting.
 */
#include "lobby/characters/book/character_book_option_view.h"

#include <string>

#include "data/store/static_info.h"
#include "player/db/character.h"
#include "player/db/progress_helper.h"

namespace QARVO::Lobby::Book {

void BookOptionElement::SetCharacterOption(const QARVO::Model::DB::Character&, const QARVO::StaticData::CharacterBookInfo& row, bool isOpen) {
    _isOpen = isOpen;
    // An element hidden earlier by SetEmpty has to be switched on again when it gets a row.
    Owner().SetActive(true);
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(static_cast<uint8_t>(row.Rank()), kMaxStars);
    if (QvText* level = _maxLevelText.Get()) level->SetText(std::to_string(row.MaxLevel()));
    if (Common::GradeOptionElement* option = _optionElement.Get()) option->SetData(row.GradeOptInfo, isOpen);
}

void BookOptionElement::SetEmpty() {
    _isOpen = false;
    Owner().SetActive(false);
}

void CharacterBookOptionView::SetData(const QARVO::Model::DB::Character& character) {
    const auto* found = StaticInfo::Instance().CharacterBookInfos().Find(character.Id);
    const QARVO::StaticData::CharacterBookInfo* reached = nullptr;
    if (found) {
        for (const auto* row : *found) {
            // Both rank and level must be met, and a later match replaces an earlier one. With
            // rows (2, 20), (3, 30), (4, 40), a character of rank 3 and level 35 ends on the
            // second. This relies on the rows being in ascending order.
            if (row->Rank() <= character.Rank && row->MaxLevel() <= character.Level) reached = row;
        }
    }
    // The template is made for as many milestones as a character has; an element past the
    // character's rows is hidden.
    for (size_t i = _optionElements.size(); i-- > 0;) {
        BookOptionElement* element = _optionElements[i].Get();
        if (!element) continue;
        if (!found || i >= found->size()) {
            element->SetEmpty();
            continue;
        }
        const auto* row = (*found)[i];
        // Compared by pointer, so earlier rows that are also met are not open; if none is met,
        // reached is null and no element is.
        element->SetCharacterOption(character, *row, row == reached);
    }
    _hasNew = QARVO::Model::DB::ProgressHelper::HasNewOptionCharacter(character.Id);
}

}  // namespace QARVO::Lobby::Book
