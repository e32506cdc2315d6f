#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/vocabulary/material_type.h"
#include "platform/core/enum_reflection.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"

QARVO_ENUM(MoveIconType, int32_t, Gold = 0, Jewel = 1, Stamina = 2, Material = 3, Soul = 4, Key = 5, Exp = 6, Parts = 7, Rune = 8, Etc = 9)

namespace QARVO::Lobby::MainView::Top {

// Received goods flying across the lobby: up to seven icons appear around the start point, each
// fades in and flies to its destination, a gain sound plays, and the caller hears when the first icon
// has landed and when all have. Flights may overlap; icons are pooled. Main thread only.
class UIMoveIcons : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<const platform::SpriteFrame>;
    static constexpr int kPreparedIcons = 15;
    static constexpr int kMaxIcons = 7;
    static constexpr float kSpreadRadius = 90;

    // The lobby's icon view; nullptr outside the lobby.
    static UIMoveIcons* Live() { return _instance.Get(); }

    void SetData(SpritePtr icon, MoveIconType type, int64_t amount, platform::Vector2 to, std::function<void()> onCompleteStart,
                 std::function<void()> onCompleteEnd, bool isInBag);
    // A flight of kind Etc.
    void Show(SpritePtr icon, int64_t amount, platform::Vector2 to, std::function<void()> onCompleteStart,
              std::function<void()> onCompleteEnd);
    // Flights into the bag: the bag image shows over the lobby's bag icon while any is on its way and
    // fades out after the last. Keys and souls fly as their own kinds, other materials as Material.
    void ShowMaterial(SpritePtr icon, ::MaterialType materialType, int64_t amount, std::function<void()> onCompleteStart,
                      std::function<void()> onCompleteEnd);
    void ShowEquipment(SpritePtr icon, MoveIconType type, int64_t amount, std::function<void()> onCompleteStart,
                       std::function<void()> onCompleteEnd);
    static MoveIconType MaterialIconType(::MaterialType materialType);
    static constexpr double kBagFadeInSeconds = 0.4;
    static constexpr double kBagFadeOutSeconds = 0.3;
    int32_t MaterialSequenceCount() const { return materialSequenceCount; }
    platform::Image* BagImage() const { return _bagImage.Get(); }

    static int32_t GetAmountByType(int64_t amount) { return amount < 6 ? static_cast<int32_t>(amount) : kMaxIcons; }
    static float IconSize(MoveIconType type, float defaultSize);
    // The UI sound table entry a kind plays; empty for none.
    static std::string SoundName(MoveIconType type);

    // The pool's icons that are out flying.
    int32_t FlyingIconCount() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_root", &UIMoveIcons::_root, platform::Need::Required)
            .Reference("_start", &UIMoveIcons::_start)
            .Reference("_bagImage", &UIMoveIcons::_bagImage)
            .Value("_fadeInTime", &UIMoveIcons::_fadeInTime)
            .Value("_expFadeOutTime", &UIMoveIcons::_expFadeOutTime)
            .Value("_moveTime", &UIMoveIcons::_moveTime)
            .Value("_maxDelay", &UIMoveIcons::_maxDelay)
            .Value("_iconSize", &UIMoveIcons::_iconSize);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Image& TakeIcon();
    void GiveBack(platform::Image& icon);
    void FlyToBag(SpritePtr icon, MoveIconType type, int64_t amount, std::function<void()> onCompleteStart,
                  std::function<void()> onCompleteEnd);
    void OnBagFlightEnd();

    inline static platform::Ref<UIMoveIcons> _instance;

    platform::Ref<platform::RectTransform> _root;
    platform::Ref<platform::RectTransform> _start;
    float _fadeInTime = 1.0F;
    float _expFadeOutTime = 1.5F;
    float _moveTime = 1.5F;
    float _maxDelay = 0.3F;
    float _iconSize = 40;
    std::vector<platform::Ref<platform::Image>> _iconPool;
    // Every icon the pool has made, in flight or not; the root may hold other nodes too.
    std::vector<platform::Ref<platform::Image>> madeIcons_;
    platform::Ref<platform::Image> _bagImage;
    int32_t materialSequenceCount = 0;
    platform::Tween bagFadeIn_;
    platform::Tween bagFadeOut_;
};

}  // namespace QARVO::Lobby::MainView::Top
