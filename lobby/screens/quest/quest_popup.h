#pragma once

#include <map>
#include <vector>

#include "lobby/screens/quest/abstract_quest_view.h"
#include "lobby/screens/social/social_tab.h"
#include "platform/scene/frame_routine.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Quest {

// A category tab of the quest popup.
class QuestCategoryTab : public Social::SocialTab<::QuestCategoryType> {
public:
    ::QuestCategoryType QuestCategory() const { return Type(); }
    // Gives the tab its callback again (the look is re-initialised each time).
    void Init(Callback onClickQuestCategory);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareTabFields(fields, "_questCategory");
    }
};

// The player's quests behind a column of category tabs: daily, weekly and achievements. Every view
// is initialised once when the popup opens; the tabs only show and hide them.
class QuestPopup : public UI::BasePopup {
public:
    static constexpr const char* Path = "QuestPopup";
    static constexpr int Tab_Main_Index = 2;
    static constexpr double kFocusSeconds = 0.3;
    static inline QuestPopup* Instance = nullptr;

    // Fire-and-forget.
    static void Show(::QuestCategoryType tabType);

    void Init(::QuestCategoryType tabType);
    void SetData(::QuestCategoryType tabType);
    void OnClickQuestCategory(::QuestCategoryType category);

    ::QuestCategoryType SelectedType() const { return _selectedType; }
    AbstractQuestView* SelectedView() const { return _selectedView; }
    const std::vector<platform::Ref<QuestCategoryTab>>& TabButtons() const { return _tabButtons; }
    const std::vector<platform::Ref<AbstractQuestView>>& Views() const { return _views; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_tabFocus", &QuestPopup::_tabFocus)
            .ReferenceList("_tabButtons", &QuestPopup::_tabButtons, platform::Need::Required)
            .ReferenceList("_views", &QuestPopup::_views, platform::Need::Required);
    }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> Open(::QuestCategoryType tabType);
    void SetTab();

    platform::Ref<platform::RectTransform> _tabFocus;
    std::vector<platform::Ref<QuestCategoryTab>> _tabButtons;
    std::vector<platform::Ref<AbstractQuestView>> _views;
    std::map<::QuestCategoryType, AbstractQuestView*> _questViews;
    ::QuestCategoryType _selectedType = ::QuestCategoryType::Undefined;
    AbstractQuestView* _selectedView = nullptr;
};

}  // namespace QARVO::Lobby::Quest
