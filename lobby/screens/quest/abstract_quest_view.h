#pragma once

#include "lobby/screens/quest/quest_data.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "ui/popup/base_ui.h"

namespace QARVO::Lobby::Quest {

// The content view of one category of the quest popup. Views stay active while hidden, so their
// event handlers keep them current; only the selected one is visible and takes touches.
class AbstractQuestView : public UI::BaseUI {
public:
    ::QuestCategoryType QuestCategory() const { return _questCategory; }
    bool IsShow() const;

    virtual void Init() = 0;
    virtual void Select();
    virtual void Deselect();

    template <class Self>
    static void DeclareViewFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &AbstractQuestView::_canvasGroup, platform::Need::Required)
            .Value("_questCategory", &AbstractQuestView::_questCategory);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    ::QuestCategoryType _questCategory = ::QuestCategoryType::Undefined;
};

}  // namespace QARVO::Lobby::Quest
