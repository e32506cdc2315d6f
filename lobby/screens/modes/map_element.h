#pragma once

#include "data/static_data/map_detail_info.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// The path segments drawn from a stage node to its neighbours: grey once the stage is open, black
// before; a segment the stage does not use is transparent.
class MapPath : public UI::BaseUI {
public:
    void SetData(::MapPathType pathType, bool hasLicense);

    platform::Image* Top() const { return _top.Get(); }
    platform::Image* Right() const { return _right.Get(); }
    platform::Image* Bottom() const { return _bottom.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_top", &MapPath::_top).Reference("_right", &MapPath::_right, platform::Need::Required).Reference("_bottom", &MapPath::_bottom);
    }

private:
    platform::Ref<platform::Image> _top;
    platform::Ref<platform::Image> _right;
    platform::Ref<platform::Image> _bottom;
};

// One stage on the map: its number, stars, clear badge and background by kind, its path, and the
// mark of the group's selected stage. A stage announced for a later update shows only that look.
class MapElement : public UI::BaseUI {
public:
    void SetData(const StaticData::MapDetailInfo& info);
    void SetNull();
    void RefreshSelectedMark();
    // Selects the stage (ignored for a locked one) and opens its stage popup either way.
    void OnClick_Select();

    const StaticData::MapDetailInfo* Info() const { return _info; }
    QvText* LevelText() const { return _levelText.Get(); }
    Common::RankElement* Stars() const { return _rankElement.Get(); }
    platform::Image* ClearImage() const { return _clearImage.Get(); }
    platform::Image* BackGround() const { return _backGroundImage.Get(); }
    platform::SceneObject* SelectedMark() const { return _selectedMark.Get(); }
    platform::SceneObject* UpdateLook() const { return _grUpdate.Get(); }
    platform::SceneObject* Content() const { return _grContent.Get(); }
    MapPath* Path() const { return _mapPath.Get(); }
    platform::Button* Button() const { return _button.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_grContent", &MapElement::_grContent, platform::Need::Required)
            .Reference("_grUpdate", &MapElement::_grUpdate, platform::Need::Required)
            .Reference("_canvasGroup", &MapElement::_canvasGroup)
            .Reference("_button", &MapElement::_button)
            .Reference("_backGroundImage", &MapElement::_backGroundImage, platform::Need::Required)
            .Reference("_mapPath", &MapElement::_mapPath)
            .Reference("_normalPanel", &MapElement::_normalPanel)
            .Reference("_levelText", &MapElement::_levelText, platform::Need::Required)
            .Reference("_rankElement", &MapElement::_rankElement, platform::Need::Required)
            .Reference("_clearImage", &MapElement::_clearImage, platform::Need::Required)
            .Reference("_bossIcon", &MapElement::_bossIcon)
            .Reference("_selectedMark", &MapElement::_selectedMark);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::SceneObject> _grContent;
    platform::Ref<platform::SceneObject> _grUpdate;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _backGroundImage;
    platform::Ref<MapPath> _mapPath;
    platform::Ref<platform::SceneObject> _normalPanel;
    platform::Ref<QvText> _levelText;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<platform::Image> _clearImage;
    platform::Ref<platform::SceneObject> _bossIcon;
    platform::Ref<platform::SceneObject> _selectedMark;
    const StaticData::MapDetailInfo* _info = nullptr;
    bool subscribed_ = false;
};

}  // namespace QARVO::Lobby::Modes
