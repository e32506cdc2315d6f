#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lobby/characters/info/character_skill_info_slot.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list.h"
#include "platform/ui/virtual_list_data_source.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// Every stage of a character's three abilities as a scrolling list, from the base stages to the
// rank-6 one: one entry per rank number from -2 (base passive, skill, ultimate at -2, -1, 0), each
// showing the ability that rank improves. Locked stages are grey; with showNextRank the stage of the
// next rank-up is green and the list scrolls to it.
class CharacterSkillInfoView : public platform::Component, public platform::IVirtualListDataSource {
public:
    using CharacterRef = std::shared_ptr<QARVO::Model::DB::Character>;

    static constexpr int32_t kFirstRank = -2;
    static constexpr float kJumpOffset = 0.6f;
    static constexpr float kJumpSeconds = 0.1f;

    // Does nothing while the view is not active in the hierarchy.
    void SetData(CharacterRef character, bool showNextRank);
    // Scrolls to the entry of the character's rank (the next rank with showNextRank), entry 0 when
    // the list has none; the cell of that entry, or none when it is not built.
    platform::RectTransform* JumpTo();

    const std::vector<int32_t>& Entries() const { return _itemDatas; }
    platform::VirtualList* Scroller() const { return _scroller.Get(); }

    int GetNumberOfCells(platform::VirtualList&) override { return static_cast<int>(_itemDatas.size()); }
    float GetCellViewSize(platform::VirtualList&, int) override { return _cellSize; }
    platform::VirtualListCell* GetCellView(platform::VirtualList& scroller, int dataIndex, int cellIndex) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_scroller", &CharacterSkillInfoView::_scroller, platform::Need::Required)
            .Reference("_cellTemplate", &CharacterSkillInfoView::_cellTemplate, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t TargetIndex() const;

    platform::Ref<platform::VirtualList> _scroller;
    platform::Ref<CharacterSkillInfoSlot> _cellTemplate;
    std::vector<int32_t> _itemDatas;
    float _cellSize = 0;
    CharacterRef _character;
    bool _showNextRank = false;
    platform::RoutineHandle jumpRoutine_;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
