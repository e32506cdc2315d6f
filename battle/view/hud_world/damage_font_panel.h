#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "battle/core/presentation/damage_font_type.h"
#include "foundation/pool/pool.h"
#include "platform/scene/component.h"

class GameLogicInfo;

namespace QARVO::Play::Actor {
class WorldHpBar;
}

namespace QARVO::Play::View {

class DamageFont;

// The battle scene's floating numbers: a pool of them and the queue of those on screen, oldest first.
// At most one number per bar per frame, at most MaxCount at once (the oldest gives way), each for
// FontEndTime seconds of play time. One per battle scene, reached through Instance while it lives.
class DamageFontPanel : public platform::Component {
public:
    static DamageFontPanel* Instance() { return _instance; }
    // Shows on the panel when there is one.
    static void ShowOn(Actor::WorldHpBar& target, int64_t value, DamageFontType type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Show(Actor::WorldHpBar& target, int64_t value, DamageFontType type);
    void OnDamageFontShow(DamageFont& damageFont);
    void OnDamageFontEnd(DamageFont& damageFont);
    float FontEndTime() const;
    int32_t MaxCount() const;
    const std::deque<DamageFont*>& Showing() const { return _showingDamageFonts; }

private:
    DamageFont* Create();

    inline static DamageFontPanel* _instance = nullptr;
    std::shared_ptr<const ::GameLogicInfo> _gameLogicInfo;
    std::unique_ptr<Pool<DamageFont*>> _damageFontPool;
    int32_t _made = 0;
    std::deque<DamageFont*> _showingDamageFonts;
    std::vector<DamageFont*> _removeDamageFonts;
};

}  // namespace QARVO::Play::View
