#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/static_data/status_type.h"
#include "platform/async/task_handle.h"
#include "player/db/character.h"
#include "player/db/error_code.h"
#include "player/db/relic.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// Every change to the player's relics: the parts operations over relic slots 1 to 6, where relics
// sharing a common id are variants of one relic and at most one of them is worn across all
// characters. Refusals go through ErrorLog; the common-id refusal shows a toast.
class RelicService : public BaseService {
public:
    using RelicRef = std::shared_ptr<Model::DB::Relic>;
    using Relics = std::vector<RelicRef>;
    using CharacterRef = std::shared_ptr<Model::DB::Character>;

    static constexpr uint8_t kSlotCount = 6;

    explicit RelicService(const ServerTime& clock) : clock_(clock) {}

    platform::Task<void> EuipRelic(uint8_t slotType, CharacterRef character, RelicRef relic);
    platform::Task<void> UnEuipRelic(CharacterRef character, RelicRef relic);
    platform::Task<void> UnEuipAllRelic(CharacterRef character);
    // The best relic of each common id nobody else wears, the best six of them; `statusType` is the
    // screen's filter and does not narrow the choice.
    platform::Task<void> AutoEuipRelic(CharacterRef character, StatusType statusType);
    platform::Task<void> LevelUpRelic(RelicRef relic, std::function<void()> onClose);
    platform::Task<void> AmplifyRelic(RelicRef relic, std::function<void()> onClose);
    platform::Task<void> CombineRelic(Relics materials);
    platform::Task<void> CombineRelicAll();

    static std::pair<ErrorCode, RelicRef> GetCombineResult(const Relics& relics);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
