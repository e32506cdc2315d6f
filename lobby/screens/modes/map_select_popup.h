#pragma once

#include <array>

#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "ui/popup/base_popup.h"

namespace QARVO::Lobby::Modes {

// The hub of the play modes: five mode buttons on a horizontal strip that grow in one after another,
// each opening its mode's screen. It holds no lock or badge rule of its own: the screens it opens
// and the badge views of its template decide those.
class MapSelectPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "MapSelectPopup";

    // The buttons in the order they grow in, with the stagger steps at which each starts.
    enum class Mode { Chapter, Dungeon, Challenge, Rift, Sanctuary };
    static constexpr std::array<int, 5> kInsertSteps = {0, 1, 2, 4, 6};

    static void Show();

    // Back to the strip's start and the entrance again.
    void SetData();

    void OnClick_Chapter();
    void OnClick_Dungeon();
    void OnClick_Challenge();
    void OnClick_Sanctuary();
    void OnClick_Rift();

    platform::Button* ChapterButton() const { return _chapterBt.Get(); }
    platform::Button* DungeonButton() const { return _dungeonBt.Get(); }
    platform::Button* ChallengeButton() const { return _challengeBt.Get(); }
    platform::Button* SanctuaryButton() const { return _sanctuaryBt.Get(); }
    platform::Button* RiftButton() const { return _riftBt.Get(); }
    platform::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    platform::Button* ButtonOf(Mode mode) const;
    float Duration() const { return _duration; }
    float InsertTime() const { return _insertTime; }

    // The entrance of the last SetData; tutorial scripts complete it at once.
    platform::Sequence Sequence;

    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_chapterBt", &MapSelectPopup::_chapterBt, platform::Need::Required)
            .Reference("_dungeonBt", &MapSelectPopup::_dungeonBt, platform::Need::Required)
            .Reference("_challengeBt", &MapSelectPopup::_challengeBt, platform::Need::Required)
            .Reference("_sanctuaryBt", &MapSelectPopup::_sanctuaryBt, platform::Need::Required)
            .Reference("_riftBt", &MapSelectPopup::_riftBt, platform::Need::Required)
            .Reference("_scrollRect", &MapSelectPopup::_scrollRect, platform::Need::Required)
            .Value("_duration", &MapSelectPopup::_duration)
            .Value("_insertTime", &MapSelectPopup::_insertTime);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open();

    platform::Ref<platform::Button> _chapterBt;
    platform::Ref<platform::Button> _dungeonBt;
    platform::Ref<platform::Button> _challengeBt;
    platform::Ref<platform::Button> _sanctuaryBt;
    platform::Ref<platform::Button> _riftBt;
    platform::Ref<platform::ScrollRect> _scrollRect;
    float _duration = 0.3f;
    float _insertTime = 0.2f;
};

}  // namespace QARVO::Lobby::Modes
