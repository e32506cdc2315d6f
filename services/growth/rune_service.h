#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/static_data/status_type.h"
#include "platform/async/task_handle.h"
#include "player/db/character.h"
#include "player/db/error_code.h"
#include "player/db/rune.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// Every change to the player's runes: the parts operations over rune slots 1 to 6, plus carving,
// which draws a rune's sub-stats anew for gold. Refusals go through ErrorLog.
class RuneService : public BaseService {
public:
    using RuneRef = std::shared_ptr<Model::DB::Rune>;
    using Runes = std::vector<RuneRef>;
    using CharacterRef = std::shared_ptr<Model::DB::Character>;

    static constexpr uint8_t kSlotCount = 6;

    explicit RuneService(const ServerTime& clock) : clock_(clock) {}

    // Puts an unworn rune into rune slot `slotType` (1 to 6), taking off what the slot held.
    platform::Task<void> EuipRune(uint8_t slotType, CharacterRef character, RuneRef rune);
    platform::Task<void> UnEuipRune(CharacterRef character, RuneRef rune);
    platform::Task<void> UnEuipAllRune(CharacterRef character);
    // The best six runes by weight, then grade; with a stat filter, of that stat or already worn.
    platform::Task<void> AutoEuipRune(CharacterRef character, StatusType statusType);
    platform::Task<void> LevelUpRune(RuneRef rune, std::function<void()> onClose);
    platform::Task<void> AmplifyRune(RuneRef rune, std::function<void()> onClose);
    platform::Task<void> CombineRune(Runes materials);
    platform::Task<void> CombineRuneAll(bool include_SRankItem);
    // Draws the sub-stats first and spends only when the draw succeeded.
    platform::Task<void> CarvingRune(RuneRef rune);

    static std::pair<ErrorCode, RuneRef> GetCombineResult(const Runes& runes);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
