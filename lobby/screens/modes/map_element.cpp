/*
 * Draws one stage node of the map and its path segments, and turns a press on it into a stage
 * selection. SetData is the main entry: it takes a design row, keeps a pointer to it, joins in the
 * player's licence and clear record, and hands the path look to MapPath. RefreshSelectedMark and
 * OnClick_Select work from that stored row and do nothing until SetData has run. The selection
 * lives in MyInfo, not in the node, so nodes agree on it by comparing their own key with it.
 */
#include "lobby/screens/modes/map_element.h"

#include <string>

#include "lobby/screens/modes/map_view.h"
#include "platform/ui/rect_transform.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::Modes {
namespace {

bool Holds(::MapPathType type, ::MapPathType flag) { return (static_cast<int>(type) & static_cast<int>(flag)) != 0; }

// The name after "MapElementBG_": the stage kind for bosses and item stages, the mode for
// sanctuaries and rifts, else the stage's own group.
std::string BackgroundName(const StaticData::MapDetailInfo& info) {
    // The stage kind is tested before the group, so a boss stage inside a rift gets the boss
    // background, while a plain rift stage falls through to the rift one.
    switch (info.MapUI.MapType) {
        case ::MapType::Boss:
        case ::MapType::Soul:
        case ::MapType::Parts:
        case ::MapType::Rune: return platform::EnumToString(info.MapUI.MapType);
        default: break;
    }
    const ::MapGroupType main = MapGroupTypeHelper::GetMainGroupType(info.GroupType);
    if (main == ::MapGroupType::Sanctuary || main == ::MapGroupType::Rift) return platform::EnumToString(main);
    return platform::EnumToString(info.GroupType);
}

}  // namespace

void MapPath::SetData(::MapPathType pathType, bool hasLicense) {
    const platform::Color path = hasLicense ? UI::ColorConstant::Gray : UI::ColorConstant::Black();
    const std::pair<platform::Image*, ::MapPathType> segments[] = {
        {_top.Get(), ::MapPathType::Top}, {_right.Get(), ::MapPathType::Right}, {_bottom.Get(), ::MapPathType::Bottom}};
    for (const auto& [image, flag] : segments) {
        if (image) image->SetColor(Holds(pathType, flag) ? path : UI::ColorConstant::ClearWhite());
    }
}

void MapElement::Start() {
    if (platform::Button* button = _button.Get()) button->onClick.AddListener([this] { OnClick_Select(); });
    MapView::SubscribeMapElement(this);
    subscribed_ = true;
}

void MapElement::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
    // The flag is set only in Start, so a node destroyed before it started is not taken out of a
    // list it never joined.
    if (subscribed_) MapView::UnsubscribeMapElement(this);
    subscribed_ = false;
}

void MapElement::SetNull() {
    Owner().SetActive(false);
    if (MapPath* path = _mapPath.Get()) path->SetData(::MapPathType::Undefined, false);
}

// The row is kept by pointer, so it must outlive the node's use of it.
void MapElement::SetData(const StaticData::MapDetailInfo& info) {
    _info = &info;
    if (info.UpdateLock) {
        if (platform::SceneObject* update = _grUpdate.Get()) update->SetActive(true);
        if (platform::SceneObject* content = _grContent.Get()) content->SetActive(false);
        // Number, stars and path keep their previous values here; they sit unrefreshed until a row
        // without the lock is set.
        return;
    }
    if (platform::SceneObject* content = _grContent.Get()) content->SetActive(true);
    if (platform::SceneObject* update = _grUpdate.Get()) update->SetActive(false);
    const bool hasLicense = MyInfo::HasLicenseMap(info.Key());
    const auto* clear = MyInfo::MapClears().Find(info.Key());
    // A missing record and a null one both count as zero stars, which hides the clear badge below.
    const int stars = clear && *clear ? (*clear)->RewardedStar : 0;
    if (MapPath* path = _mapPath.Get()) path->SetData(info.MapUI.MapPathType, hasLicense);
    if (platform::SceneObject* panel = _normalPanel.Get()) panel->SetActive(true);
    if (QvText* number = _levelText.Get()) {
        number->SetText(std::to_string(info.MapUI.Number));
        UI::GrayExtension::SetGray(*number, !hasLicense);
        if (auto* rect = number->Owner().GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({0, hasLicense ? 15.0f : 10.0f});
    }
    if (platform::Image* back = _backGroundImage.Get()) {
        // A stage without a licence uses the name ending in "d" whatever its kind, so its
        // background does not reveal a boss or item stage.
        back->SetSprite(::UI::Constant::GetCommonSprite("MapElementBG_" + (hasLicense ? BackgroundName(info) : std::string("d"))));
    }
    if (Common::RankElement* row = _rankElement.Get()) row->SetData(static_cast<uint8_t>(stars), 3);
    if (platform::Image* badge = _clearImage.Get()) {
        badge->Owner().SetActive(stars > 0);
        if (stars > 0) badge->SetSprite(::UI::Constant::GetCommonSprite("icon_mapClear_" + std::to_string(stars)));
    }
    if (platform::SceneObject* boss = _bossIcon.Get()) boss->SetActive(false);
    RefreshSelectedMark();
}

void MapElement::RefreshSelectedMark() {
    platform::SceneObject* mark = _selectedMark.Get();
    if (!mark || !_info) return;
    // The selection is asked for by this stage's group, so every group can keep its own marked
    // stage.
    mark->SetActive(_info->Key() == MyInfo::GetSelectedMapId(_info->GroupType));
}

void MapElement::OnClick_Select() {
    if (!_info) return;
    // The choice is stored before the popup opens. The mark is not redrawn here; that takes a call
    // to RefreshSelectedMark.
    MyInfo::SetSelectedMapId(_info->Key());
    if (IShortcutScreens* screens = IShortcutScreens::Installed()) screens->ShowMapInfo(*_info, false);
}

}  // namespace QARVO::Lobby::Modes
