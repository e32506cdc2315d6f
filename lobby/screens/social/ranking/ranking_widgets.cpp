/*
 * Supplies the board-specific parts that the shared social tab and list leave open: the score, the
 * heading and the player's own entry.
 */
#include "lobby/screens/social/ranking/ranking_widgets.h"

#include "player/db/ranking.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::Ranking {

uint64_t ScoreOf(RankingType type, const Model::DB::RankingModel& entry) {
    switch (type) {
        case RankingType::ChallengeRaidScore: return entry.ChallengeRaidScore;
        case RankingType::ChallengeInfinityScore: return entry.ChallengeInfinityScore;
        case RankingType::BattlePower: return entry.BattlePower;
    }
    // Reached only by a value outside the three boards.
    return 0;
}

void RankingTypeTab::Init(Callback onClick) {
    // An initialised tab is left alone, so its click listener is not added twice.
    if (_init) return;
    SocialTab::Init(std::move(onClick));
    if (UI::QvTabButton* button = _tabButton.Get()) button->onClick.AddListener([this] { OnClick(); });
}

std::string RankingListView::HeadingKey(RankingType type) const {
    return type == RankingType::BattlePower ? "Lobby_BattlePower" : "Lobby_Score";
}

// The qualifier is needed: this member hides the free function of the same name.
uint64_t RankingListView::ScoreOf(const Model::DB::RankingModel& entry) const { return Ranking::ScoreOf(type_, entry); }

RankingListView::Entry RankingListView::OwnEntry() const {
    // A player without ranking data still gets an entry, made from a default Ranking.
    return Model::DB::RankingModel::GetRankingModel(MyInfo::Ranking() ? *MyInfo::Ranking() : Model::DB::Ranking());
}

}  // namespace QARVO::Lobby::Ranking
