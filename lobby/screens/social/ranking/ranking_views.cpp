/*
 * Implements the views a board can show: the current list, last season's winners and the place
 * rewards. The two list views share one path: SetData draws a cached list at once, or makes the
 * view transparent and sends a request, and RefreshData makes it visible again when a list
 * arrives. The rewards come from static data and need no request. A manual refresh runs under the
 * network lock, which is closed either here on failure or by the popup once the new list arrives.
 */
#include "lobby/screens/social/ranking/ranking_views.h"

#include "app/services/service_manager.h"
#include "data/store/static_info.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "player/my_info/my_info.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/network_lock.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Ranking {
namespace {

Server::Service::RankingService* Service() {
    auto* services = ServiceManager::Instance().Player.get();
    return services ? &services->Ranking : nullptr;
}

// Treats an empty cached list like a missing one, so a board cached with no entries is requested
// again. The result points into the cache and is meant for immediate use.
const AbstractRankingView::Entries* CachedList(const auto& lists, RankingType type) {
    const auto* list = lists.Find(type);
    return list && !list->empty() ? list : nullptr;
}

}  // namespace

void RankingView::Start() {
    if (UI::QvButton* button = _refreshRankingBt.Get()) button->onClick.AddListener([this] { OnClick_Refresh(); });
}

void RankingView::OnDestroy() {
    if (UI::QvButton* button = _refreshRankingBt.Get()) button->onClick.RemoveAllListeners();
}

void RankingView::OnEnable() {
    // The click event is static and shared by all rows of this entry kind, and the lambda holds
    // `this`. OnDisable therefore has to remove the listener by the id kept here.
    clickListener_ = RankingElement::OnClickElement.AddListener([this](const std::shared_ptr<Model::DB::RankingModel>& entry) {
        if (RankingCharacterView* view = _rankingCharacterView.Get()) view->SetData(entry);
    });
}

void RankingView::OnDisable() { RankingElement::OnClickElement.RemoveListener(clickListener_); }

void RankingView::SetData(RankingType type) {
    // Stored before either path, because RefreshData takes only the entries and reads the board
    // from this field.
    _rankingType = type;
    if (const Entries* cached = CachedList(MyInfo::RankingModels(), type)) {
        RefreshData(*cached);
        return;
    }
    SetAlpha(0);
    if (auto* service = Service()) platform::FireAndForget(service->GetRankingModels(type), "ranking list");
}

void RankingView::RefreshData(const Entries& entries) {
    SetAlpha(1);
    if (RankingListView* list = _rankingListView.Get()) list->SetData(_rankingType, entries);
}

void RankingView::OnClick_Refresh() { platform::FireAndForget(Refresh(_rankingType), "ranking refresh"); }

// Static, with the board passed by value: nothing after the wait touches the view, and a tab
// switch in the meantime does not change which board is reloaded.
platform::Task<void> RankingView::Refresh(RankingType type) {
    auto* service = Service();
    if (!service) co_return;
    NetworkLock::Show();
    platform::Task<bool> refresh = service->RefreshRanking(type);
    co_await platform::Settled(refresh);
    // The result is read only if the task completed successfully; a failed task counts as not
    // refreshed.
    OnRefreshed(type, refresh.IsCompletedSuccessfully() && refresh.Result());
}

void RankingView::OnRefreshed(RankingType type, bool refreshed) {
    if (auto* service = refreshed ? Service() : nullptr) {
        // The lock stays up on this path, until RankingPopup::OnGetRankingModels closes it.
        platform::FireAndForget(service->GetRankingModels(type), "ranking list");
        return;
    }
    if (Common::SystemMessagePanel* toast = Common::SystemMessagePanel::Instance()) toast->PushMessage(CodeLocale::Service_UI_RankingRefresh);
    NetworkLock::Close();
}

void RankingHistoryElement::SetData(RankingType type, const std::shared_ptr<Model::DB::RankingModel>& entry) {
    platform::SceneObject* group = _grHistory.Get();
    // A place needs an entry whose first character exists. Otherwise its whole group is hidden,
    // which also keeps a previous board's winner from staying on screen.
    const bool filled = entry && !entry->UserModel.Characters.empty() && entry->UserModel.Characters.front();
    if (group) group->SetActive(filled);
    if (!filled) return;
    const auto& first = *entry->UserModel.Characters.front();
    if (platform::Image* portrait = _characterImage.Get()) UI::Constant::ShowCharacterSprite(*portrait, first.Id, first.Rank);
    if (QvText* name = _nickNameText.Get()) name->SetPlayerText(entry->UserModel.NickName);
    if (QvText* score = _scoreText.Get()) score->SetText(Extensions::ToCommaString(ScoreOf(type, *entry)));
}

void RankingHistoryView::SetData(RankingType type) {
    _rankingType = type;
    // The winners belong to the season before the running one: during season 12 the title says 11.
    if (QvText* title = _title.Get()) title->SetLocale(CodeLocale::Service_UI_Ranking_Winner, {MyInfo::WeeklyRankingSeason() - 1});
    if (const Entries* cached = CachedList(MyInfo::LastSeasonRankingModels(), type)) {
        RefreshData(*cached);
        return;
    }
    SetAlpha(0);
    if (auto* service = Service()) platform::FireAndForget(service->GetLastRankingModels(type), "last season's ranking");
}

void RankingHistoryView::RefreshData(const Entries& entries) {
    SetAlpha(1);
    if (QvText* empty = _emptyText.Get()) empty->Owner().SetActive(entries.empty());
    for (size_t i = 0; i < rankingHistoryElements.size(); ++i) {
        if (RankingHistoryElement* element = rankingHistoryElements[i].Get()) {
            // Places without an entry get null and hide themselves: with two entries and three
            // elements, the third is cleared.
            element->SetData(_rankingType, i < entries.size() ? entries[i] : nullptr);
        }
    }
}

// Builds the key of the reward table from the board's enum text and the place, so place 1 of
// BattlePower ends in "_1". Renaming a board's enum value would change the keys.
std::string RankingRewardElement::RewardId(RankingType type, int place) {
    return "Ranking_" + platform::EnumToString(type) + "_" + std::to_string(place);
}

void RankingRewardElement::SetData(RankingType type, int place) {
    const auto& table = StaticInfo::Instance().FixedRewardInfo;
    // Without the table the reward is null, and the cells are still updated with that.
    const StaticData::FixedRewardInfo* reward = table ? (*table)[RewardId(type, place)] : nullptr;
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(reward, rewardElements, true, false, true);
}

void RankingRewardView::SetData(RankingType type) {
    for (size_t i = 0; i < _rankingRewardElements.size(); ++i) {
        // Element 0 stands for place 1, so the order of the list in the template decides which
        // place each element shows.
        if (RankingRewardElement* element = _rankingRewardElements[i].Get()) element->SetData(type, static_cast<int>(i) + 1);
    }
}

}  // namespace QARVO::Lobby::Ranking
