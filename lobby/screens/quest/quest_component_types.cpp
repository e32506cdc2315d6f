/*
 * Ties the quest screen's component classes to the names by which templates ask for them. The
 * names are plain strings, so renaming a class does not change them, and a changed string must be
 * changed in the templates too. AbstractQuestView is absent because it is abstract and cannot be
 * created.
 */
#include "lobby/screens/quest/quest_component_types.h"

#include "lobby/screens/quest/achievement_view.h"
#include "lobby/screens/quest/guide_quest_panel.h"
#include "lobby/screens/quest/quest_cell_view.h"
#include "lobby/screens/quest/quest_popup.h"
#include "lobby/screens/quest/reset_quest_view.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Quest {

void RegisterQuestComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<QuestPopup>("QuestPopup");
    ComponentTypes::Register<QuestCategoryTab>("QuestCategoryTab");
    ComponentTypes::Register<ResetQuestView>("ResetQuestView");
    ComponentTypes::Register<QuestListView>("QuestListView");
    ComponentTypes::Register<ResetQuestCellView>("ResetQuestCellView");
    ComponentTypes::Register<QuestCellView>("QuestCellView");
    ComponentTypes::Register<AchievementView>("AchievementView");
    ComponentTypes::Register<AchievementListView>("AchievementListView");
    ComponentTypes::Register<AchievementCellView>("AchievementCellView");
    // Lives in the MainView namespace, hence the qualifier; the registered name goes without it.
    ComponentTypes::Register<MainView::GuideQuestPanel>("GuideQuestPanel");
}

}  // namespace QARVO::Lobby::Quest
