/*
 * Ties the component classes of the collection book to string names in the platform's
 * ComponentTypes registry, one Register call per class. The entries cover the popup with its tabs,
 * the character pages and the monster pages.
 */
#include "lobby/characters/book/book_component_types.h"

#include "lobby/characters/book/book_popup.h"
#include "lobby/characters/book/character_book_list_view.h"
#include "lobby/characters/book/monster_book_list_view.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Book {

// The strings are plain literals, separate from the C++ identifiers: renaming a class leaves its
// registered name unchanged until the literal is edited too. A new book component needs its own
// line here, since nothing in this function finds classes by itself.
void RegisterBookComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<BookPopup>("BookPopup");
    ComponentTypes::Register<BookCategoryTab>("BookCategoryTab");
    ComponentTypes::Register<CharacterBookListView>("CharacterBookListView");
    ComponentTypes::Register<CharacterBookSlotRowElement>("CharacterBookSlotRowElement");
    ComponentTypes::Register<CharacterBookSlotElement>("CharacterBookSlotElement");
    ComponentTypes::Register<CharacterBookInfoPanel>("CharacterBookInfoPanel");
    ComponentTypes::Register<BookInfoTab>("BookInfoTab");
    ComponentTypes::Register<CharacterBookInfoView>("CharacterBookInfoView");
    ComponentTypes::Register<CharacterBookOptionView>("CharacterBookOptionView");
    ComponentTypes::Register<BookOptionElement>("BookOptionElement");
    ComponentTypes::Register<CharacterBookAchievementView>("CharacterBookAchievementView");
    ComponentTypes::Register<CharacterBookAchievementCellView>("CharacterBookAchievementCellView");
    ComponentTypes::Register<MonsterBookListView>("MonsterBookListView");
    ComponentTypes::Register<MonsterBookSlotRowElement>("MonsterBookSlotRowElement");
    ComponentTypes::Register<MonsterBookInfoPanel>("MonsterBookInfoPanel");
}

}  // namespace QARVO::Lobby::Book
