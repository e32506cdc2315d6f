/*
 * Declares the stage popup with its scene references, its click and event handlers and accessors
 * to its widgets. The references are tied to their names in DeclareFields, and the accessors hand
 * out whatever a reference holds, which can be null. SetData has to run before the methods that
 * depend on a stage can do their work: it stores the pointer that Stage returns and from which
 * RefreshData and the event handlers start.
 */
#pragma once

#include <vector>

#include "data/static_data/map_detail_info.h"
#include "lobby/screens/modes/raid_quest_views.h"
#include "lobby/screens/modes/stage_cells.h"
#include "lobby/shell/common/monster_element.h"
#include "lobby/shell/common/monster_element_row.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "player/db/ranking_type.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// The stage popup of a challenge mode: best and weekly total score, the party, the monsters, the
// mode's raid missions, the weekly ranking, Play and the sweep toggle. A sweep adds the best score to
// the weekly total without a battle.
class ChallengeMapInfoPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "ChallengeMapInfoPopup";
    // Used twice after a sweep, for the roll of the total and for the fade back to white that
    // follows it, so the two together last one second.
    static constexpr float kRollSeconds = 0.5f;

    // Gives the caller neither the popup nor a result, since the opening runs as a detached task.
    static void Show(const StaticData::MapDetailInfo& stage);

    // Keeps the address of the row and makes no copy, so the row has to stay alive as long as the
    // popup uses it.
    void SetData(const StaticData::MapDetailInfo& stage);
    // Does nothing until SetData has stored a stage.
    void RefreshData();
    void OnClick_Play();
    void OnClick_ShowQuestList();
    void OnClick_Ranking();
    void OnClick_Sweep();
    void OnCompleteMission();
    void OnSweepComplete();

    const StaticData::MapDetailInfo* Stage() const { return _mapDetailInfo; }
    UI::QvButton* PlayBt() const { return _playBt.Get(); }
    platform::Button* RankingBt() const { return _rankingBt.Get(); }
    UI::QvButton* SweepBt() const { return _sweepBt.Get(); }
    QvText* BestScore() const { return _BestScore.Get(); }
    QvText* TotalScore() const { return _TotalScore.Get(); }
    RaidQuestPanel* QuestPanel() const { return _raidQuestPanel.Get(); }
    RaidQuestListView* QuestList() const { return _raidQuestListView.Get(); }
    const std::vector<platform::Ref<MonsterElement>>& Elements() const { return _monsters.Elements(); }
    // The index starts at 0, unlike the party's own slot numbers; one past the end gives null.
    CharacterSlotElement* PartySlot(size_t i) const;
    // Holds a roll only once OnSweepComplete has started one; a later sweep replaces it.
    const platform::Sequence& ScoreRoll() const { return scoreRoll_; }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Without this call the base popup's own fields would stay undeclared, as this function
        // hides the base one.
        BasePopup::DeclareFields(fields);
        fields.Reference("_grMissionReward", &ChallengeMapInfoPopup::_grMissionReward)
            .Reference("_raidQuestPanel", &ChallengeMapInfoPopup::_raidQuestPanel, platform::Need::Required)
            .Reference("_raidQuestListView", &ChallengeMapInfoPopup::_raidQuestListView, platform::Need::Required)
            .Reference("_questListBt", &ChallengeMapInfoPopup::_questListBt)
            .Reference("_BestScore", &ChallengeMapInfoPopup::_BestScore, platform::Need::Required)
            .Reference("_TotalScore", &ChallengeMapInfoPopup::_TotalScore, platform::Need::Required)
            .ReferenceList("_characterSlots", &ChallengeMapInfoPopup::_characterSlots, platform::Need::Required)
            .Reference("_monsterListRoot", &ChallengeMapInfoPopup::_monsterListRoot, platform::Need::Required)
            .Reference("_monsterElement", &ChallengeMapInfoPopup::_monsterElement, platform::Need::Required)
            .Reference("_playBt", &ChallengeMapInfoPopup::_playBt, platform::Need::Required)
            .Reference("_rankingBt", &ChallengeMapInfoPopup::_rankingBt)
            .Reference("_sweepBt", &ChallengeMapInfoPopup::_sweepBt, platform::Need::Required);
    }

protected:
    void Start() override;

private:
    // Takes the key by value, so the opening has its own copy of the string.
    static platform::Task<void> Open(std::string stageId);
    RankingType ModeRankingType() const;
    void ShowMonsters(const StaticData::MapDetailInfo& stage);

    platform::Ref<platform::SceneObject> _grMissionReward;
    platform::Ref<RaidQuestPanel> _raidQuestPanel;
    platform::Ref<RaidQuestListView> _raidQuestListView;
    platform::Ref<platform::Button> _questListBt;
    platform::Ref<QvText> _BestScore;
    platform::Ref<QvText> _TotalScore;
    // Party slots 1 to 3.
    std::vector<platform::Ref<CharacterSlotElement>> _characterSlots;
    platform::Ref<platform::SceneObject> _monsterListRoot;
    platform::Ref<MonsterElement> _monsterElement;
    platform::Ref<UI::QvButton> _playBt;
    platform::Ref<platform::Button> _rankingBt;
    platform::Ref<UI::QvButton> _sweepBt;
    // Filled by ShowMonsters from _monsterElement and _monsterListRoot; Elements exposes its
    // cells.
    MonsterElementRow _monsters;
    // Null until the first SetData. It points at a static data row that the popup does not own.
    const StaticData::MapDetailInfo* _mapDetailInfo = nullptr;
    platform::Sequence scoreRoll_;
};

}  // namespace QARVO::Lobby::Modes
