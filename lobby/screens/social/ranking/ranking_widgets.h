/*
 * Fits the generic social tab, list, loadout and controller templates to the leaderboards by
 * fixing their board, view and entry types. Most classes add little beyond template field names;
 * the list also overrides the hooks that depend on the board.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lobby/screens/social/loadout_view.h"
#include "lobby/screens/social/social_list.h"
#include "lobby/screens/social/social_tab.h"
#include "lobby/screens/social/social_view.h"
#include "lobby/screens/social/social_view_controller.h"
#include "platform/core/enum_reflection.h"
#include "player/db/ranking_model.h"
#include "player/db/ranking_type.h"

namespace QARVO::Lobby::Ranking {

QARVO_ENUM(RankingViewType, int32_t, Ranking = 0, Reward = 1, History = 2)

// An entry's score on a board: the field named like the board.
uint64_t ScoreOf(RankingType type, const Model::DB::RankingModel& entry);

// A board tab of the ranking popup; its own Init adds its click listener.
class RankingTypeTab : public Social::SocialTab<RankingType> {
public:
    void Init(Callback onClick);
    RankingType GetRankingType() const { return Type(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The string is the template's field that tells which board this tab stands for.
        DeclareTabFields(fields, "_rankingType");
    }

protected:
    // Deliberately empty, so the base Awake does not run for this tab; the click is wired in Init
    // instead.
    void Awake() override {}
};

class RankingViewTab : public Social::SocialTab<RankingViewType> {
public:
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareTabFields(fields, "_viewType");
    }
};

using AbstractRankingView = Social::AbstractSocialView<RankingType, RankingViewType, Model::DB::RankingModel>;

// The click event belongs to the base template, so it is shared per entry type and not per row
// class.
class RankingElement : public Social::SocialListRow<Model::DB::RankingModel> {};

class RankingListView : public Social::SocialListView<RankingType, Model::DB::RankingModel, RankingElement> {
public:
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Binds the pinned row of the player to the template field "_myRanking".
        DeclareListFields(fields, "_myRanking");
    }

protected:
    std::string HeadingKey(RankingType type) const override;
    uint64_t ScoreOf(const Model::DB::RankingModel& entry) const override;
    Entry OwnEntry() const override;
};

class RankingCharacterView : public Social::LoadoutView<Model::DB::RankingModel> {};

class RankingViewController
    : public Social::SocialViewController<RankingType, RankingViewType, AbstractRankingView, RankingViewTab> {};

}  // namespace QARVO::Lobby::Ranking
