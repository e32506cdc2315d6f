/*
 * Puts the stage entry refusals on screen by passing them to the shared toast panel or to a
 * tick-box message.
 */
#include "app/map_entry_notices.h"

#include "foundation/locale/code_locale_manager.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/check_message_box.h"
#include "ui/ui_neighbours.h"

namespace UI {

void MapEntryNotices::ShowToast(CodeLocale text, std::span<const LocaleArg> args) {
    // The panel is null when it cannot be made; the toast is then skipped.
    if (auto* panel = QARVO::Lobby::Common::SystemMessagePanel::Instance()) panel->PushMessage(text, args);
}

void MapEntryNotices::OfferCombineAll(CombineKind kind) {
    // Worked out now and captured by value, because the box answers after this method has
    // returned. No cancel action is given, so cancelling just closes the box.
    const bool parts = kind == CombineKind::Parts;
    CheckMessageBox::Show("", CodeLocaleManager::GetValue(CodeLocale::Service_UI_CombineAll),
                          CodeLocaleManager::GetValue(CodeLocale::Service_UI_Include_SRankItem),
                          [parts](bool includeSRankItem) { UiNeighbours::CombineAll(parts, includeSRankItem); }, nullptr,
                          false, true, true);
}

}  // namespace UI
