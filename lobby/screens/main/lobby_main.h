#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/core/scene/game_mode_type.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/top_info_type.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/screens/pass/pass_package_panel.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/main/lobby_main_screen.h"
#include "platform/async/task.h"
#include "platform/datetime/date_time.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/templates/field_declarations.h"
#include "player/helpers/top_info_helper.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class GearItem;
}
namespace QARVO::Lobby::MainView {
class UIContentIcon;
class CharacterLobbySlotPanel;
class GuideQuestPanel;
}  // namespace QARVO::Lobby::MainView
namespace QARVO::Lobby::MainView::Top {
class AccountElement;
}
namespace QARVO::Lobby::Setting {
class SettingPanel;
}
namespace QARVO::Lobby::Mail {
class MailPanel;
}

namespace QARVO::Lobby {

// The lobby's main screen: the content icons, the play button, the party's battle power, the
// account element and the party slots. It owns the lobby's daily refresh (shop and quest resets, the
// battle-power ranking entry, attendance, account level-up) and opens every lobby screen.
//
// Lifetime: one per lobby scene; Instance lives from its creation to its destruction. Main thread only.
class LobbyMain : public LobbyMainScreen, public EventDisp::EventSubscriber {
public:
    // After a daily refresh whose service calls failed, the next try waits this long.
    static constexpr double kRetryAfterFailureSeconds = 60;
    // The mailbox made over the screen when the scene placed none.
    static constexpr const char* kMailPanelTemplate = "MailPanel";

    static LobbyMain* Instance() { return _instance.Get(); }

    MainView::Top::AccountElement* AccountElement() const { return _accountElement.Get(); }
    MainView::CharacterLobbySlotPanel* CharacterSlotPanel() const { return _characterSlotPanel.Get(); }
    MainView::PassPackagePanel* PassPackagePanel() const { return _passPackagePanel.Get(); }
    Mail::MailPanel* Mailbox() const { return _mailPanel.Get(); }
    MainView::UIContentIcon* BagIcon() const override { return _BtBag.Get(); }
    bool IsShow() const;
    // The content icon of a kind, or none; and the guide quest strip.
    MainView::UIContentIcon* ContentIcon(ContentIconType type) const;
    MainView::GuideQuestPanel* GuideQuestPanel() const { return _guideQuestPanel.Get(); }

    void OnEnter(bool startTutorial);
    void OnLeave();
    // The daily refresh; the lobby scene awaits it before the loading page finishes.
    platform::Task<void> Refresh(bool showLock);
    void RefreshIcon();
    // The attendance check-in once its content is open, else the account level-up.
    void RefreshAttendance();
    void SetBattlePower();
    void SetPlayButton();
    platform::Task<void> ShowAccountLevelUp();
    // Builds the battle request for the selected stage and loads the battle.
    void StartGamePlay(GameModeType modeType);
    // Called by the party screens after a party change.
    void OnEquipCharacter();

    void OnClick_Setting();
    void OnClick_Mail();
    void OnClick_Quest();
    void OnClick_Bag();
    void OnClick_Book();
    void OnClick_Event();
    void OnClick_MapPopup();
    void OnClick_Shop();
    void OnClick_RankingPopup();
    void OnClick_Patrol();
    void OnClick_Party();
    void OnClick_CharacterInfo();
    void OnClick_Summon();
    void OnClick_Play();
    void OnClick_MonthlyFee();
    void OnClick_GrowthFound();
    void OnClick_FriendPopup();
    void OnClick_SeasonPass();

    // The attendance popups: the first enabled table whose reward is due opens its popup, whose close
    // comes back here; with none due, the account level-up.
    void OnShowLobbyPopup();

    const EventDisp::EventHandlerList& Handlers() const override;

    bool IsOnEnter() const { return isOnEnter; }
    bool IsRefreshArmed() const { return refreshTime; }
    platform::DateTime NextDailyResetTime() const { return nextDailyResetTime; }
    std::string BattlePowerText() const;
    std::string PlayStageText() const;
    const std::string& PlayMapId() const { return playMapId_; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &LobbyMain::_canvasGroup, platform::Need::Required)
            .Reference("_accountElement", &LobbyMain::_accountElement)
            .Reference("_characterSlotPanel", &LobbyMain::_characterSlotPanel)
            .Reference("_guideQuestPanel", &LobbyMain::_guideQuestPanel)
            .Reference("_passPackagePanel", &LobbyMain::_passPackagePanel)
            .Reference("_settingPanel", &LobbyMain::_settingPanel)
            .Reference("_mailPanel", &LobbyMain::_mailPanel)
            .Reference("_BtSetting", &LobbyMain::_BtSetting)
            .Reference("_BtMail", &LobbyMain::_BtMail)
            .Reference("_BtQuest", &LobbyMain::_BtQuest)
            .Reference("_BtBag", &LobbyMain::_BtBag)
            .Reference("_BtBook", &LobbyMain::_BtBook)
            .Reference("_BtEvent", &LobbyMain::_BtEvent)
            .Reference("_BtMap", &LobbyMain::_BtMap)
            .Reference("_BtShop", &LobbyMain::_BtShop)
            .Reference("_BtRanking", &LobbyMain::_BtRanking)
            .Reference("_BtPatrol", &LobbyMain::_BtPatrol)
            .Reference("_BtParty", &LobbyMain::_BtParty)
            .Reference("_BtCharacterInfo", &LobbyMain::_BtCharacterInfo)
            .Reference("_BtSummon", &LobbyMain::_BtSummon)
            .Reference("_BtPlay", &LobbyMain::_BtPlay)
            .Reference("_playMapText", &LobbyMain::_playMapText)
            .Reference("_BattlePower", &LobbyMain::_BattlePower);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnServiceReady(std::shared_ptr<EventDisp::EventParamType> param);
    void OnLoadingComplete(std::shared_ptr<EventDisp::EventParamType> param);
    void OnChangeMapId(std::shared_ptr<EventDisp::EventParamType> param);
    void OnProgressChanged(std::shared_ptr<EventDisp::EventParamType> param);
    void OnPatrolReward(std::shared_ptr<EventDisp::EventParamType> param);
    void OnEnhanceCharacter(std::shared_ptr<EventDisp::EventParamType> param);
    void OnUnlockCharacter(std::shared_ptr<EventDisp::EventParamType> param);
    // What gear and purchases change: the combine tables, the badges that count them, the battle power.
    void OnPurchase(std::shared_ptr<EventDisp::EventParamType> param);
    void OnEquipEquipment(std::shared_ptr<EventDisp::EventParamType> param);
    void OnEnhanceEquipment(std::shared_ptr<EventDisp::EventParamType> param);
    void OnAmplifyingEquipment(std::shared_ptr<EventDisp::EventParamType> param);
    void OnSweepComplete(std::shared_ptr<EventDisp::EventParamType> param);
    void UpdateEquipment(const QARVO::Model::DB::GearItem* part, const QARVO::Model::DB::GearItem* runeOrRelic);
    // The badge tree built once, then every badge the lobby shows counted afresh.
    void RefreshAllBadges();
    void OnChangeNickName(std::optional<std::string> nickName);
    platform::Task<void> ChangeNickName(std::string nickName);
    platform::Task<void> RefreshLobby();
    platform::Task<void> EnterAfterLoading();
    platform::Task<void> AttendThenShowPopups();
    std::array<MainView::UIContentIcon*, 13> Icons() const;
    // The guide quest strip redrawn after anything that can move a counter or the chain.
    void RefreshGuideQuest();

    inline static platform::Ref<LobbyMain> _instance;

    TopInfoType _topInfoType = TopInfoHelper::BasicTopInfo;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<MainView::Top::AccountElement> _accountElement;
    platform::Ref<MainView::CharacterLobbySlotPanel> _characterSlotPanel;
    platform::Ref<MainView::GuideQuestPanel> _guideQuestPanel;
    platform::Ref<MainView::PassPackagePanel> _passPackagePanel;
    platform::Ref<Setting::SettingPanel> _settingPanel;
    platform::Ref<Mail::MailPanel> _mailPanel;
    platform::Ref<MainView::UIContentIcon> _BtSetting, _BtMail, _BtQuest, _BtBag, _BtBook, _BtEvent, _BtMap, _BtShop, _BtRanking, _BtPatrol,
        _BtParty, _BtCharacterInfo, _BtSummon;
    platform::Ref<::UI::QvButton> _BtPlay;
    platform::Ref<QvText> _playMapText;
    platform::Ref<QvText> _BattlePower;

    bool isOnEnter = false;
    bool refreshTime = false;
    platform::DateTime nextDailyResetTime = platform::DateTime::MaxValue;
    std::string playMapId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The Play button's stage name is formatted text, so it is written again in a newly chosen language.
    std::optional<LocaleManager::SubscriptionId> languageSubscription_;
};

}  // namespace QARVO::Lobby
