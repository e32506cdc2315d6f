/*
 * Presents a character's ability stages as a scrolling list. SetData rebuilds the rank numbers,
 * reloads the list and, a frame later, jumps to the stage of interest. The list calls back into
 * GetCellView, which obtains a slot and fills it with the rank at the requested index. This
 * component is the list's data source from Awake until OnDestroy.
 */
#include "lobby/characters/info/character_skill_info_view.h"

#include <algorithm>
#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "platform/scene/frame_routine.h"
#include "player/db/character.h"

namespace QARVO::Lobby::CharacterPanel::Info {

void CharacterSkillInfoView::Awake() {
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(this);
    if (const CharacterSkillInfoSlot* cell = _cellTemplate.Get()) {
        const auto* rect = cell->Owner().GetComponent<platform::RectTransform>();
        // Entries share one height, measured once from the template; without a rect it is 0.
        _cellSize = rect ? rect->Size().y : 0;
    }
}

void CharacterSkillInfoView::OnDestroy() {
    // The list was given a plain pointer to this component, so it must be cleared before the
    // component goes away.
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->SetDataSource(nullptr);
}

void CharacterSkillInfoView::SetData(CharacterRef character, bool showNextRank) {
    // An early return keeps the previous character and entries.
    if (!Owner().ActiveInHierarchy() || !character) return;
    _character = std::move(character);
    _showNextRank = showNextRank;
    _itemDatas.clear();
    if (const CharacterData* record = _character->Info()) {
        // Converted to a signed number before the subtraction below, so an empty record gives an
        // end of -3 and no entries instead of wrapping round. Nine stages give ranks -2 to 6,
        // again nine entries.
        const auto stages = static_cast<int32_t>(record->RankEvents.size() + record->RankSkills.size() + record->RankUltSkills.size());
        for (int32_t rank = kFirstRank; rank <= stages - 3; ++rank) _itemDatas.push_back(rank);
    }
    platform::VirtualList* scroller = _scroller.Get();
    if (!scroller) return;
    scroller->ReloadData();
    // Drops a jump still waiting from an earlier SetData, so two calls in the same frame lead to
    // one jump, to the latest target.
    StopRoutine(jumpRoutine_);
    jumpRoutine_ = StartRoutine([this]() -> platform::FrameRoutine {
        co_yield platform::WaitNextFrame{};
        JumpTo();
    });
}

int32_t CharacterSkillInfoView::TargetIndex() const {
    if (!_character) return 0;
    // At rank 2 the target is entry 2, at index 4 because the list begins at -2; with the next
    // rank shown it is entry 3, at index 5.
    const int32_t target = _character->Rank + (_showNextRank ? 1 : 0);
    const auto found = std::find(_itemDatas.begin(), _itemDatas.end(), target);
    return found == _itemDatas.end() ? 0 : static_cast<int32_t>(found - _itemDatas.begin());
}

platform::RectTransform* CharacterSkillInfoView::JumpTo() {
    platform::VirtualList* scroller = _scroller.Get();
    if (!scroller || _itemDatas.empty()) return nullptr;
    const int32_t index = TargetIndex();
    scroller->JumpToDataIndex(index, kJumpOffset, 0, true, kJumpSeconds);
    platform::VirtualListCell* cell = scroller->GetCellViewAtDataIndex(index);
    return cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
}

platform::VirtualListCell* CharacterSkillInfoView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const CharacterSkillInfoSlot* cellTemplate = _cellTemplate.Get();
    if (!cellTemplate || !_character || dataIndex < 0 || dataIndex >= static_cast<int>(_itemDatas.size())) return nullptr;
    auto* slot = dynamic_cast<CharacterSkillInfoSlot*>(scroller.GetCellView(*cellTemplate));
    if (!slot) return nullptr;
    slot->Owner().SetActive(true);
    const int32_t rank = _itemDatas[static_cast<size_t>(dataIndex)];
    // The type is derived from the unclamped rank; the slot raises negative ranks to 0, after
    // which the three base stages could no longer be told apart.
    slot->SetData(*_character, rank, CharacterData::GetSkillTypeForRank(rank), _showNextRank);
    return slot;
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
