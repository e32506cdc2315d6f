/*
 * Flies icons from a start point to a target and reports the first arrival and the end of the
 * flight. The show methods all lead into SetData; those for the bag pass through FlyToBag, which
 * reveals the bag image and counts the flight, and OnBagFlightEnd takes it off the count again.
 * Icons come from a pool and go back together once the last one of their flight is done. The
 * sequence callbacks share one Flight and hold testable references, so they can outlast this
 * object.
 */
#include "lobby/shell/top/ui_move_icons.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "data/resources/ui_sound_info.h"
#include "data/store/static_info.h"
#include "foundation/random/thread_local_random.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/main/lobby_main_screen.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/ui_node.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::MainView::Top {
namespace {

using Random = Utill::RandomLib::ThreadLocalRandom;

// What one flight's callbacks share.
struct Flight {
    // Runs once, when unfinished reaches zero.
    std::function<void()> onCompleteEnd;
    std::vector<platform::Ref<platform::Image>> icons;
    // Starts at the number of icons, and each icon's sequence takes one off as it ends.
    int32_t unfinished = 0;
};

}  // namespace

void UIMoveIcons::Awake() {
    _instance = platform::Ref<UIMoveIcons>(this);
    for (int i = 0; i < kPreparedIcons; ++i) GiveBack(TakeIcon());
    if (platform::Image* bag = _bagImage.Get()) bag->Owner().SetActive(false);
}

void UIMoveIcons::OnDestroy() {
    // Clears the slot only if it still holds this object, so an instance that has been replaced
    // does not wipe its successor.
    if (_instance.Get() == this) _instance = {};
}

// Kinds not listed, gold among them, get 60.
float UIMoveIcons::IconSize(MoveIconType type, float defaultSize) {
    switch (type) {
        case MoveIconType::Jewel:
        case MoveIconType::Stamina: return 70;
        case MoveIconType::Material:
        case MoveIconType::Exp:
        case MoveIconType::Soul:
        case MoveIconType::Key:
        case MoveIconType::Parts:
        case MoveIconType::Rune:
        case MoveIconType::Etc: return defaultSize;
        default: return 60;
    }
}

// An empty name means a silent flight, as for Etc; kinds not listed get the gold sound.
std::string UIMoveIcons::SoundName(MoveIconType type) {
    switch (type) {
        case MoveIconType::Jewel:
        case MoveIconType::Stamina: return "JewelGain";
        case MoveIconType::Material:
        case MoveIconType::Exp: return "MaterialGain";
        case MoveIconType::Soul: return "SoulGain";
        case MoveIconType::Key: return "KeyGain";
        case MoveIconType::Parts: return "PartsGain";
        case MoveIconType::Rune: return "RuneGain";
        case MoveIconType::Etc: return std::string();
        default: return "GoldGain";
    }
}

platform::Image& UIMoveIcons::TakeIcon() {
    // Pooled references whose image is gone are dropped until a live one turns up; only an empty
    // pool leads to a new icon.
    while (!_iconPool.empty()) {
        platform::Ref<platform::Image> pooled = _iconPool.back();
        _iconPool.pop_back();
        if (platform::Image* live = pooled.Get()) return *live;
    }
    platform::RectTransform& node = platform::CreateUiNode("MoveIcon", &_root->Owner());
    auto& image = node.Owner().AddComponent<platform::Image>();
    // The icons pass over buttons and must not catch taps meant for them.
    image.SetRaycastTarget(false);
    node.Owner().SetActive(false);
    madeIcons_.emplace_back(&image);
    return image;
}

// Deactivating also takes the icon out of FlyingIconCount, which goes by the active flag.
void UIMoveIcons::GiveBack(platform::Image& icon) {
    icon.Owner().SetActive(false);
    _iconPool.emplace_back(&icon);
}

// An icon that has landed still counts until its whole flight is over, because it stays active
// until then.
int32_t UIMoveIcons::FlyingIconCount() const {
    int32_t count = 0;
    for (const auto& made : madeIcons_) {
        if (const platform::Image* icon = made.Get(); icon && icon->Owner().ActiveSelf()) ++count;
    }
    return count;
}

// The start callback runs when the first icon lands, the end callback after all have; for an
// amount of zero or less both run at once, inside this call.
void UIMoveIcons::SetData(SpritePtr icon, MoveIconType type, int64_t amount, platform::Vector2 to, std::function<void()> onCompleteStart,
                          std::function<void()> onCompleteEnd, bool isInBag) {
    // The wrapping comes before the amount check, so a bag flight with nothing to carry still
    // lowers the count that FlyToBag raised.
    if (isInBag) {
        // The bag image waits for this flight whichever way it ends.
        platform::Ref<UIMoveIcons> owner(this);
        onCompleteEnd = [owner, end = std::move(onCompleteEnd)] {
            if (end) end();
            if (UIMoveIcons* live = owner.Get()) live->OnBagFlightEnd();
        };
    }
    if (amount <= 0) {
        if (onCompleteStart) onCompleteStart();
        if (onCompleteEnd) onCompleteEnd();
        return;
    }
    const float size = IconSize(type, _iconSize);
    const std::string sound = SoundName(type);
    const auto* sounds = StaticInfo::Instance().UISoundInfo.get();
    if (!sound.empty() && sounds) {
        for (const auto& entry : ui_sound_detail::kSoundFields) {
            if (entry.Name == sound) ::UI::UISoundHelper::PlayAndForget(sounds->*entry.Field);
        }
    }
    const platform::Vector2 start = _start ? _start->WorldPosition() : _root->WorldPosition();
    auto flight = std::make_shared<Flight>();
    flight->onCompleteEnd = std::move(onCompleteEnd);
    const int32_t count = GetAmountByType(amount);
    flight->unfinished = count;
    platform::Ref<UIMoveIcons> self(this);
    for (int32_t i = 0; i < count; ++i) {
        platform::Image& image = TakeIcon();
        flight->icons.emplace_back(&image);
        const double angle = Random::Range(0.0, 2 * std::numbers::pi);
        // The square root spreads the icons evenly over the disc: a draw of 0.25 gives half the
        // radius, and the inner half holds a quarter of the area. Without it they would crowd the
        // centre.
        const double radius = kSpreadRadius * std::sqrt(Random::Range(0.0, 1.0));
        // Transparent from the start, or the icon would be visible during its delay; this also
        // resets what an earlier flight left on a pooled icon.
        image.SetColor(platform::Color{1, 1, 1, 0});
        image.SetSprite(icon);
        image.Owner().SetActive(true);
        auto& rect = *image.Owner().GetComponent<platform::RectTransform>();
        rect.SetSizeDelta({size, size});
        rect.SetWorldPosition({start.x + static_cast<float>(radius * std::cos(angle)), start.y + static_cast<float>(radius * std::sin(angle))});
        // The first icon never waits, and all share the same fade and move times, so none lands
        // before the one that carries the start callback.
        const double delay = i == 0 ? 0.0 : Random::Range(0.0, static_cast<double>(_maxDelay));
        platform::Sequence sequence = platform::NewSequence();
        sequence.AppendInterval(delay);
        sequence.Append(platform::FadeTo(image, 1, _fadeInTime));
        // The move runs in a straight line from this spread position: from x 100 to 300, t at 0.25
        // gives 150.
        const platform::Vector2 here = rect.WorldPosition();
        platform::Ref<platform::RectTransform> moving(&rect);
        sequence.Append(platform::TweenFloat(0, 1, _moveTime, [moving, here, to](float t) {
                            if (platform::RectTransform* live = moving.Get()) live->SetWorldPosition({here.x + (to.x - here.x) * t, here.y + (to.y - here.y) * t});
                        }).SetEase(platform::Ease::InQuad));
        // Joined to the move, so experience icons fade out on the way instead of after arriving.
        if (type == MoveIconType::Exp) sequence.Join(platform::FadeTo(image, 0, _expFadeOutTime).SetEase(platform::Ease::InQuad));
        if (i == 0 && onCompleteStart) sequence.AppendCallback(onCompleteStart);
        sequence.AppendCallback([self, flight] {
            // With three icons, the first two endings leave 2 and 1 and stop here; the third goes
            // on to finish the flight.
            if (--flight->unfinished > 0) return;
            // The icons are still active and outside the pool at this point, so a new flight
            // started from the callback cannot take them.
            if (flight->onCompleteEnd) flight->onCompleteEnd();
            UIMoveIcons* live = self.Get();
            for (const auto& used : flight->icons) {
                if (platform::Image* image = used.Get()) {
                    // If the owner is gone there is no pool to return to, and the icon is only
                    // switched off.
                    if (live) live->GiveBack(*image);
                    else image->Owner().SetActive(false);
                }
            }
        });
    }
}

void UIMoveIcons::Show(SpritePtr icon, int64_t amount, platform::Vector2 to, std::function<void()> onCompleteStart,
                       std::function<void()> onCompleteEnd) {
    // Etc gives the default icon size and no sound.
    SetData(std::move(icon), MoveIconType::Etc, amount, to, std::move(onCompleteStart), std::move(onCompleteEnd), false);
}

MoveIconType UIMoveIcons::MaterialIconType(::MaterialType materialType) {
    switch (materialType) {
        case ::MaterialType::Key: return MoveIconType::Key;
        case ::MaterialType::Soul: return MoveIconType::Soul;
        default: return MoveIconType::Material;
    }
}

void UIMoveIcons::ShowMaterial(SpritePtr icon, ::MaterialType materialType, int64_t amount, std::function<void()> onCompleteStart,
                               std::function<void()> onCompleteEnd) {
    FlyToBag(std::move(icon), MaterialIconType(materialType), amount, std::move(onCompleteStart), std::move(onCompleteEnd));
}

void UIMoveIcons::ShowEquipment(SpritePtr icon, MoveIconType type, int64_t amount, std::function<void()> onCompleteStart,
                                std::function<void()> onCompleteEnd) {
    FlyToBag(std::move(icon), type, amount, std::move(onCompleteStart), std::move(onCompleteEnd));
}

void UIMoveIcons::FlyToBag(SpritePtr icon, MoveIconType type, int64_t amount, std::function<void()> onCompleteStart,
                           std::function<void()> onCompleteEnd) {
    // Counted before SetData, which can end the flight inside the call when the amount is zero or
    // less.
    ++materialSequenceCount;
    platform::Image* bag = _bagImage.Get();
    // The target when there is no bag image; otherwise the bag's position replaces it below.
    platform::Vector2 to = _root->WorldPosition();
    if (bag) {
        // A fade-out still running from an earlier flight would hide the image under this one.
        bagFadeOut_.Kill();
        bag->Owner().SetActive(true);
        auto* bagRect = bag->Owner().GetComponent<platform::RectTransform>();
        const LobbyMainScreen* lobby = LobbyMainScreen::Current();
        const MainView::UIContentIcon* bagIcon = lobby ? lobby->BagIcon() : nullptr;
        const platform::Image* bagPicture = bagIcon ? bagIcon->IconImage() : nullptr;
        // The picture inside the lobby's bag icon is preferred, then the icon as a whole; with
        // neither, the bag image stays where it is.
        const platform::SceneObject* bagTarget = bagPicture ? &bagPicture->Owner() : bagIcon ? &bagIcon->Owner() : nullptr;
        const auto* iconRect = bagTarget ? bagTarget->GetComponent<platform::RectTransform>() : nullptr;
        if (bagRect && iconRect) bagRect->SetWorldPosition(iconRect->WorldPosition());
        // A fade-in still running is left alone, so flights in quick succession do not restart it.
        if (!bagFadeIn_.IsActive()) bagFadeIn_ = platform::FadeTo(*bag, 1, kBagFadeInSeconds).SetId("MoveMaterial");
        // Read after the bag has been moved, so the icons head for its new place.
        if (bagRect) to = bagRect->WorldPosition();
    }
    SetData(std::move(icon), type, amount, to, std::move(onCompleteStart), std::move(onCompleteEnd), true);
}

void UIMoveIcons::OnBagFlightEnd() {
    if (materialSequenceCount > 0) --materialSequenceCount;
    // The bag stays for as long as a flight is under way: with two, the first end brings the count
    // from 2 to 1 and stops here.
    if (materialSequenceCount > 0) return;
    platform::Image* bag = _bagImage.Get();
    if (!bag) return;
    // Stopped first, or both fades would drive the same alpha.
    bagFadeIn_.Kill();
    platform::Ref<platform::Image> fading(bag);
    // The image is deactivated only after the fade has finished, and the reference is tested
    // because the image may be gone by then.
    bagFadeOut_ = platform::FadeTo(*bag, 0, kBagFadeOutSeconds).OnComplete([fading] {
        if (platform::Image* live = fading.Get()) live->Owner().SetActive(false);
    });
}

}  // namespace QARVO::Lobby::MainView::Top
