/*
 * Looks up an effect record by id and hands it to UiNeighbours to play. Serial 0 means no sound in
 * both Play and Stop, so a caller can pass back whatever serial it got.
 */
#include "ui/widgets/ui_sound_helper.h"

#include "data/battle_records/common/needed_record.h"
#include "data/store/static_info.h"
#include "ui/ui_neighbours.h"

namespace UI {

platform::Task<int32_t> UISoundHelper::Play(const std::string& effectId) {
    if (effectId.empty()) return platform::Task<int32_t>::FromResult(0);
    const EffectData* effect = BattleRecords::Needed::Effect(effectId);
    if (effect == nullptr) return platform::Task<int32_t>::FromResult(0);
    return UiNeighbours::PlaySound(*effect);
}

void UISoundHelper::Stop(int32_t serial) {
    if (serial != 0) UiNeighbours::StopSound(serial);
}

std::string UISoundHelper::ButtonClickId() {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    // Before the table loads, Play takes the empty id and answers 0, so the click is silent.
    return sounds ? sounds->ButtonClick : std::string();
}

void UISoundHelper::PlayAndForget(const std::string& effectId) { platform::FireAndForget(Play(effectId), "UI sound"); }

}  // namespace UI
