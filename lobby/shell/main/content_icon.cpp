/*
 * Decides whether a lobby menu icon is open, draws that state and routes its taps. The icon's kind
 * comes from a text field; Refesh turns it into a lock flag by asking the tutorials or the cleared
 * maps, then updates the picture, lock mark, name and badge. OnClick_Icon goes by the flag of the
 * last Refesh, so Refesh has to run again once progress has changed. The lock rule and the choice
 * of toast are static and can be used without an icon.
 */
#include "lobby/shell/main/content_icon.h"

#include <utility>

#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/scene/scene_object.h"
#include "player/my_info/my_info.h"
#include "services/neighbours/service_neighbours.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::MainView {

// Empty or unknown text gives _Undefined, which IsLockedNow treats as open and LockToast as
// silent.
ContentIconType UIContentIcon::IconType() const {
    if (_ContentIconType.empty()) return ContentIconType::_Undefined;
    return platform::EnumParse<ContentIconType>(_ContentIconType).value_or(ContentIconType::_Undefined);
}

bool UIContentIcon::IsLockedNow(ContentIconType type) {
    auto notDone = [](SubTutorialType tutorial, std::string_view step) { return !TutorialManager::CheckSubTutorialDone(tutorial, step); };
    switch (type) {
        case ContentIconType::Quest: return notDone(SubTutorialType::ContentsOpenQuest, "ContentsOpenQuest_End");
        // Bag and Event wait for different steps of the same tutorial, so the two icons need not
        // open together.
        case ContentIconType::Bag: return notDone(SubTutorialType::ContentsOpenEvent, "ContentsOpenEvent_EventIconOpen");
        case ContentIconType::Event: return notDone(SubTutorialType::ContentsOpenEvent, "ContentsOpenEvent_End");
        case ContentIconType::Map: return notDone(SubTutorialType::ContentsOpenBM, "ContentsOpenBM_Dungeon1Open");
        case ContentIconType::Shop: return notDone(SubTutorialType::ContentsOpenShop, "ContentsOpenShop_End");
        case ContentIconType::Ranking: return !MyInfo::IsClearMap(RankingOpenMap);
        // Friend is locked unconditionally and LockToast has no entry for it, so a tap on its
        // locked icon does nothing.
        case ContentIconType::Friend: return true;
        case ContentIconType::Patrol: return notDone(SubTutorialType::ContentsOpenPatrol, "ContentsOpenPatrol_Narration1");
        case ContentIconType::Party: return TutorialManager::LockState("ContentsOpenParty_IconOpen");
        case ContentIconType::Summon: return notDone(SubTutorialType::ContentsOpenSummon, "ContentsOpenSummon_End");
        case ContentIconType::CharacterInfo: return notDone(SubTutorialType::ContentsOpenCharacterInfo, "ContentsOpenCharacterInfo_End");
        // Kinds without a rule of their own, such as Package or _Undefined, count as open.
        default: return false;
    }
}

std::optional<CodeLocale> UIContentIcon::LockToast(ContentIconType type) {
    switch (type) {
        case ContentIconType::CharacterInfo: return CodeLocale::Service_UI_IconLock_2CH;
        case ContentIconType::Summon: return CodeLocale::Service_UI_IconLock_3CH;
        case ContentIconType::Shop: return CodeLocale::Service_UI_IconLock_4CH;
        case ContentIconType::Quest: return CodeLocale::Service_UI_IconLock_5CH;
        case ContentIconType::Bag:
        case ContentIconType::Event: return CodeLocale::Service_UI_IconLock_6CH;
        case ContentIconType::Patrol: return CodeLocale::Service_UI_IconLock_7CH;
        case ContentIconType::Map: return CodeLocale::Service_UI_IconLock_8CH;
        case ContentIconType::Ranking: return CodeLocale::Service_UI_IconLock_10CH;
        default: return std::nullopt;
    }
}

// Repeated calls replace the action but add the listener once, because the listener reads onClick
// at the time of the tap. bound_ is set only when the button resolves, so a later call can still
// bind after one that found no button.
void UIContentIcon::Init(std::function<void()> action) {
    onClick = std::move(action);
    if (bound_) return;
    if (platform::Button* button = _button.Get()) {
        button->onClick.AddListener([this] { OnClick_Icon(); });
        bound_ = true;
    }
}

void UIContentIcon::OnDestroy() {
    // The listener captures a bare this and must not outlive the icon.
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

void UIContentIcon::Refesh() {
    locked = false;
    locked = IsLockedNow(IconType());
    if (platform::SceneObject* mark = _lock.Get()) mark->SetActive(locked);
    if (platform::Image* image = Icon.Get()) ::UI::GrayExtension::SetGray(*image, locked, true);
    if (QvText* name = _name.Get(); name && name->UseLocale()) name->UpdateText();
    if (platform::SceneObject* badge = _redDotRoot.Get()) badge->SetActive(!locked);
}

void UIContentIcon::OnClick_Icon() {
    if (!locked) {
        if (onClick) onClick();
        return;
    }
    if (const auto toast = LockToast(IconType())) Server::Service::ServiceNeighbours::Toast(*toast);
}

}  // namespace QARVO::Lobby::MainView
