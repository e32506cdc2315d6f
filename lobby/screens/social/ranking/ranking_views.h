#pragma once

#include <memory>
#include <vector>

#include "lobby/screens/social/ranking/ranking_widgets.h"
#include "platform/async/task.h"
#include "platform/ui/image.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Ranking {

// The current season's list of a board with the loadout of the selected row and the refresh button.
// It shows the cached list, or hides itself and asks the ranking service for one.
class RankingView : public AbstractRankingView {
public:
    void SetData(RankingType type) override;
    void RefreshData(const Entries& entries) override;
    void OnClick_Refresh();
    // After a refresh: reloads the board, or tells that the last one is too recent.
    static void OnRefreshed(RankingType type, bool refreshed);

    RankingListView* ListView() const { return _rankingListView.Get(); }
    RankingCharacterView* CharacterView() const { return _rankingCharacterView.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractRankingView::DeclareFields(fields);
        fields.Reference("_rankingCharacterView", &RankingView::_rankingCharacterView, platform::Need::Required)
            .Reference("_rankingListView", &RankingView::_rankingListView, platform::Need::Required)
            .Reference("_refreshRankingBt", &RankingView::_refreshRankingBt);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static platform::Task<void> Refresh(RankingType type);

    platform::Ref<RankingCharacterView> _rankingCharacterView;
    platform::Ref<RankingListView> _rankingListView;
    platform::Ref<UI::QvButton> _refreshRankingBt;
    RankingType _rankingType = RankingType::BattlePower;
    platform::UiEvent<const std::shared_ptr<Model::DB::RankingModel>&>::ListenerId clickListener_ = 0;
};

// One place of last season's winners: the first character's portrait, the nickname and the score.
class RankingHistoryElement : public UI::BaseUI {
public:
    void SetData(RankingType type, const std::shared_ptr<Model::DB::RankingModel>& entry);
    bool IsFilled() const { return _grHistory.Get() && _grHistory.Get()->ActiveSelf(); }
    platform::Image* CharacterImage() const { return _characterImage.Get(); }
    QvText* NickNameText() const { return _nickNameText.Get(); }
    QvText* ScoreText() const { return _scoreText.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_grHistory", &RankingHistoryElement::_grHistory, platform::Need::Required)
            .Reference("_characterImage", &RankingHistoryElement::_characterImage)
            .Reference("_backGlowImage", &RankingHistoryElement::_backGlowImage)
            .Reference("_nickNameText", &RankingHistoryElement::_nickNameText, platform::Need::Required)
            .Reference("_scoreText", &RankingHistoryElement::_scoreText, platform::Need::Required);
    }

private:
    platform::Ref<platform::SceneObject> _grHistory;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<QvText> _nickNameText;
    platform::Ref<QvText> _scoreText;
};

// The winners of the previous season on a board.
class RankingHistoryView : public AbstractRankingView {
public:
    void SetData(RankingType type) override;
    void RefreshData(const Entries& entries) override;

    QvText* Title() const { return _title.Get(); }
    QvText* EmptyText() const { return _emptyText.Get(); }
    RankingHistoryElement* Element(size_t i) const { return i < rankingHistoryElements.size() ? rankingHistoryElements[i].Get() : nullptr; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractRankingView::DeclareFields(fields);
        fields.Reference("_title", &RankingHistoryView::_title, platform::Need::Required)
            .ReferenceList("rankingHistoryElements", &RankingHistoryView::rankingHistoryElements, platform::Need::Required)
            .Reference("_emptyText", &RankingHistoryView::_emptyText, platform::Need::Required);
    }

private:
    platform::Ref<QvText> _title;
    std::vector<platform::Ref<RankingHistoryElement>> rankingHistoryElements;
    platform::Ref<QvText> _emptyText;
    RankingType _rankingType = RankingType::BattlePower;
};

// The rewards of one place of a board.
class RankingRewardElement : public UI::BaseUI {
public:
    static std::string RewardId(RankingType type, int place);
    void SetData(RankingType type, int place);
    const QARVO::Common::UI::RewardElementHelper::Cells& RewardElements() const { return rewardElements; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("rewardElements", &RankingRewardElement::rewardElements, platform::Need::Required);
    }

private:
    QARVO::Common::UI::RewardElementHelper::Cells rewardElements;
};

// The place rewards of a board, one element per place from 1 on.
class RankingRewardView : public AbstractRankingView {
public:
    void SetData(RankingType type) override;
    // A list arriving while the rewards are shown is not used.
    void RefreshData(const Entries&) override {}

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        AbstractRankingView::DeclareFields(fields);
        fields.ReferenceList("_rankingRewardElements", &RankingRewardView::_rankingRewardElements, platform::Need::Required);
    }

private:
    std::vector<platform::Ref<RankingRewardElement>> _rankingRewardElements;
};

}  // namespace QARVO::Lobby::Ranking
