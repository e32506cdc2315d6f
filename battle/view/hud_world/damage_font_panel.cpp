/*
 * Keeps a pool of damage numbers and a queue of those on screen, and moves them on with play time.
 * A request enters through ShowOn, takes a number from the pool and passes it to the target bar,
 * which stamps its time and starts the number. The queue runs oldest first: OnDamageFontShow
 * appends to it, and OnDamageFontEnd takes the number off and returns it to the pool.
 */
#include "battle/view/hud_world/damage_font_panel.h"

#include <algorithm>
#include <string>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/hud_world/damage_font.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::View {
namespace {

// The rise of every number: sideways quickly, upwards a little slower, both reaching their end offset.
platform::AnimationCurve RiseCurve(float endTime) {
    platform::AnimationCurve curve;
    // The start slope scales with 1 / endTime, so the curve keeps its shape at any length. With
    // the fallback of 0.8 s, Create passes 0.48 for x and 0.4 for y, so both offsets are reached
    // before the number ends.
    curve.keys = {{0, 0, 0, 3.0f / endTime}, {endTime, 1, 0, 0}};
    return curve;
}

}  // namespace

void DamageFontPanel::ShowOn(Actor::WorldHpBar& target, int64_t value, DamageFontType type) {
    if (_instance != nullptr) _instance->Show(target, value, type);
}

void DamageFontPanel::Awake() {
    _instance = this;
    _gameLogicInfo = StaticInfo::Instance().GameLogicInfo;
}

void DamageFontPanel::Start() {
    if (_damageFontPool) return;
    _damageFontPool = std::make_unique<Pool<DamageFont*>>([this] { return Create(); }, nullptr);
    // One more than the limit, because Show takes a number before OnDamageFontShow ends the
    // oldest: with 30 on screen, the 31st is already out of the pool.
    _damageFontPool->Reserve(MaxCount() + 1);
}

void DamageFontPanel::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

float DamageFontPanel::FontEndTime() const { return _gameLogicInfo ? _gameLogicInfo->DamageFont.FontEndTime : 0.8f; }

int32_t DamageFontPanel::MaxCount() const { return _gameLogicInfo ? _gameLogicInfo->DamageFont.MaxCount : 30; }

DamageFont* DamageFontPanel::Create() {
    ++_made;
    platform::SceneObject& object = Owner().CreateChild("DamageFont (" + std::to_string(_made) + ")");
    auto& font = object.AddComponent<DamageFont>();
    font.CurveX = RiseCurve(FontEndTime() * 0.6f);
    font.CurveY = RiseCurve(FontEndTime() * 0.5f);
    font.Init(FontEndTime());
    object.SetActive(false);
    return &font;
}

void DamageFontPanel::Show(Actor::WorldHpBar& target, int64_t value, DamageFontType type) {
    // ShowDamageFont stores this same clock value, so exact equality means the bar already got a
    // number this frame.
    if (target.LastDamageFontTime == platform::GameLoop::Current().GetClock().Time()) return;
    if (!_damageFontPool) Start();
    DamageFont* font = _damageFontPool->Get();
    if (font == nullptr) {
        platform::Log::Error("DamageFont get from pool failed!");
        return;
    }
    if (font->Owner().Parent() != &Owner()) font->Owner().SetParent(&Owner());
    target.ShowDamageFont(*font, value, type);
}

void DamageFontPanel::OnDamageFontShow(DamageFont& damageFont) {
    if (static_cast<int32_t>(_showingDamageFonts.size()) >= MaxCount() && !_showingDamageFonts.empty()) {
        _showingDamageFonts.front()->ForceEnd();
    }
    _showingDamageFonts.push_back(&damageFont);
}

void DamageFontPanel::OnDamageFontEnd(DamageFont& damageFont) {
    // All numbers get the same end time, so the one ending should be the front; any other is
    // logged and still erased, so that no pooled number stays queued.
    if (!_showingDamageFonts.empty() && _showingDamageFonts.front() == &damageFont) {
        _showingDamageFonts.pop_front();
    } else {
        platform::Log::Error("DamageFont Show-End order error!");
        std::erase(_showingDamageFonts, &damageFont);
    }
    damageFont.Owner().SetActive(false);
    if (_damageFontPool) _damageFontPool->Return(&damageFont);
}

void DamageFontPanel::Update() {
    const float delta = PlayTimeInfo::DeltaTime();
    for (DamageFont* font : _showingDamageFonts) {
        font->UpdateFont(delta);
        if (!font->IsActive) _removeDamageFonts.push_back(font);
    }
    // Ending waits until the walk is over, since OnDamageFontEnd changes the queue and would
    // invalidate the loop's iterators.
    for (DamageFont* font : _removeDamageFonts) font->ForceEnd();
    _removeDamageFonts.clear();
}

}  // namespace QARVO::Play::View
