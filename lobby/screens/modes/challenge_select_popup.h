/*
 * Declares the mode selection popup with its widgets, its click handlers and its redraw. Show is
 * the way in from outside, as Open is private. SetData can be called repeatedly and replaces the
 * Sequence member each time. The two timing fields shape that entrance and are declared as values
 * beside the references, while the widget accessors return null when a reference is empty.
 */
#pragma once

#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/popup/base_popup.h"
#include "ui/visual/remain_timer.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// The two weekly ranked modes, raid and infinity, in this week's variant, with the weekly totals,
// the challenge tickets and the time to the weekly reset.
class ChallengeSelectPopup : public UI::BasePopup {
public:
    // The name under which Open asks for this popup.
    static constexpr const char* Key = "ChallengeSelectPopup";

    // Starts the opening and returns nothing, so a caller cannot wait for the popup through it.
    static void Show();

    // Draws from the player cache and the server time and keeps no copy of the numbers, so it has
    // to run again after scores or tickets change.
    void SetData();
    void OnClick_ShowTooltip();
    void OnClick_Infinity();
    void OnClick_Raid();

    // The art and texts of a week's variant (1 or 2).
    static platform::Color BackgroundTint(int variant);
    // Gives a locale key, not the name itself; the label resolves it through SetLocale.
    static std::string RaidBossNameKey(int variant);

    platform::Button* InfinityBt() const { return _infinityBt.Get(); }
    platform::Button* RaidBt() const { return _raidBt.Get(); }
    QvText* Title() const { return _title.Get(); }
    QvText* RemainCount() const { return _remainCount.Get(); }
    QvText* InfinityScore() const { return _infinityScore.Get(); }
    QvText* RaidScore() const { return _raidScore.Get(); }
    QvText* RaidName() const { return _raidName.Get(); }
    platform::Image* BgImage() const { return _bgImage.Get(); }

    // The entrance of the last SetData.
    platform::Sequence Sequence;

    // Adds the finished sweep to the base popup's events; the popup answers it with a full redraw.
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;
    void OnClose() override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base popup's fields have to be declared from here, because this function hides the
        // base one.
        BasePopup::DeclareFields(fields);
        fields.Reference("_tooltipButton", &ChallengeSelectPopup::_tooltipButton)
            .Reference("_descTooltip", &ChallengeSelectPopup::_descTooltip)
            .Reference("_bgImage", &ChallengeSelectPopup::_bgImage, platform::Need::Required)
            .Reference("_title", &ChallengeSelectPopup::_title, platform::Need::Required)
            .Reference("_remainCount", &ChallengeSelectPopup::_remainCount, platform::Need::Required)
            .Reference("_infinityBt", &ChallengeSelectPopup::_infinityBt, platform::Need::Required)
            .Reference("_infinityScore", &ChallengeSelectPopup::_infinityScore, platform::Need::Required)
            .Reference("_infinityBgImage", &ChallengeSelectPopup::_infinityBgImage)
            .Reference("_raidBt", &ChallengeSelectPopup::_raidBt, platform::Need::Required)
            .Reference("_raidName", &ChallengeSelectPopup::_raidName, platform::Need::Required)
            .Reference("_raidScore", &ChallengeSelectPopup::_raidScore, platform::Need::Required)
            .Reference("_raidBgImage", &ChallengeSelectPopup::_raidBgImage)
            .Reference("_remainTimer", &ChallengeSelectPopup::_remainTimer, platform::Need::Required)
            .Value("_duration", &ChallengeSelectPopup::_duration)
            .Value("_InsertTime", &ChallengeSelectPopup::_InsertTime);
    }

protected:
    void Start() override;

private:
    static platform::Task<void> Open();
    // The mode is "Infinity" or "Raid"; ChallengeScores::StageId adds the variant.
    void ShowStage(const std::string& mode);

    // Neither this button nor the tooltip it shows is marked Required, so either may be empty.
    platform::Ref<platform::Button> _tooltipButton;
    platform::Ref<UI::DescTooltip> _descTooltip;
    platform::Ref<platform::Image> _bgImage;
    platform::Ref<QvText> _title;
    platform::Ref<QvText> _remainCount;
    platform::Ref<platform::Button> _infinityBt;
    platform::Ref<QvText> _infinityScore;
    platform::Ref<platform::Image> _infinityBgImage;
    platform::Ref<platform::Button> _raidBt;
    platform::Ref<QvText> _raidName;
    platform::Ref<QvText> _raidScore;
    platform::Ref<platform::Image> _raidBgImage;
    platform::Ref<UI::RemainTimer> _remainTimer;
    // Seconds each mode button takes to grow to full size.
    float _duration = 0.3f;
    // Seconds by which the raid button starts after the infinity button; being shorter than
    // _duration, it lets the two overlap.
    float _InsertTime = 0.2f;
};

}  // namespace QARVO::Lobby::Modes
