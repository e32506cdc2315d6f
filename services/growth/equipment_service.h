#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/static_data/equipment_slot_type.h"
#include "platform/async/task_handle.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/error_code.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::Service {

// Every change to the player's parts: putting them on and taking them off, choosing the best ones,
// level-up, amplification and combines. Each operation changes the player cache at once, sends its
// event and resolves when its write has committed (or failed: nothing is rolled back then).
class EquipmentService : public BaseService {
public:
    using Part = std::shared_ptr<Model::DB::Equipment>;
    using Parts = std::vector<Part>;
    using CharacterRef = std::shared_ptr<Model::DB::Character>;

    explicit EquipmentService(const ServerTime& clock) : clock_(clock) {}

    // Puts the part on in its slot, taking it from any other wearer and taking off what the slot held.
    platform::Task<void> EuipEquipment(EquipmentSlotType slotType, CharacterRef character, Part equipment);
    platform::Task<void> UnEuipEquipment(CharacterRef character, Part equipment);
    platform::Task<void> UnEuipAllEquipment(CharacterRef character);
    // The best unworn or own part of each slot, by weight and then by serial.
    platform::Task<void> AutoEuipEquipment(CharacterRef character);
    platform::Task<void> LevelUpEquipment(Part equipment, std::function<void()> onClose);
    platform::Task<void> AmplifyEquipment(Part equipment, std::function<void()> onClose);
    platform::Task<void> CombineEquipment(Parts materials);
    platform::Task<void> CombineEquipmentAll(bool include_SRankItem);

    static std::pair<ErrorCode, Part> GetCombineResult(const Parts& equipments);

private:
    const ServerTime& clock_;
};

}  // namespace QARVO::Server::Service
