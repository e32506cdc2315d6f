#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/collections/insertion_ordered_map.h"
#include "foundation/singleton_for_component.h"
#include "lobby/shell/common/battle_power_view.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/templates/field_declarations.h"

class StatusComponent;
namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::Common {

// Each owned character's built stats and battle power, kept so that screens listing many characters
// and the lobby's party total never rebuild them. Entries are rebuilt only when the player changes
// something; such a change also measures the party's battle power before and after and floats the
// difference over the lobby for a moment. Main thread only.
class CharacterStatManager : public SingletonForComponent<CharacterStatManager> {
public:
    struct StatDps {
        StatDps(std::shared_ptr<StatusComponent> stat, float dps) : Stat(std::move(stat)), Dps(dps) {}
        std::shared_ptr<StatusComponent> Stat;
        float Dps = 0;
    };

    // Fills an empty status set for the character and returns its battle power. The battle's stat
    // builder by default; headless checks put their own here.
    using Builder = std::function<float(StatusComponent&, const QARVO::Model::DB::Character&)>;
    static Builder& StatBuilder();

    // A change of the party's battle power is floated only when its whole part is at least this.
    static constexpr int kShownDeltaFloor = 2;

    void RefreshAll();
    const StatDps& SetStatDps(const QARVO::Model::DB::Character& character);
    const StatDps& GetStatDps(const QARVO::Model::DB::Character& character);
    float GetDps(const QARVO::Model::DB::Character* character);
    std::shared_ptr<StatusComponent> GetStat(const QARVO::Model::DB::Character& character);
    // The cached character with the highest battle power (the first of equals); none for an empty cache.
    std::optional<std::pair<std::string, float>> GetBestDps() const;
    void UpdateBattlePower(const std::string& characterId, bool isShow);
    void Hide();

    bool IsShowDue() const { return _showView; }
    bool IsUp() const { return _isUp; }
    float DpsDeltaAbs() const { return _dpsDeltaAbs; }
    size_t CachedCount() const { return _characterStatDps.Size(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_battlePowerView", &CharacterStatManager::_battlePowerView, platform::Need::Optional);
    }
    void SetBattlePowerView(BattlePowerView* view) { _battlePowerView = view ? platform::Ref<BattlePowerView>(*view) : platform::Ref<BattlePowerView>(); }

protected:
    void Init() override;
    void Update() override;

private:
    void SetViewShown(bool shown);

    InsertionOrderedMap<std::string, StatDps> _characterStatDps;
    platform::Ref<BattlePowerView> _battlePowerView;
    bool _showView = false;
    bool _isUp = false;
    float _dpsDeltaAbs = 0;
    std::optional<platform::Sequence> _sequence;
};

}  // namespace QARVO::Lobby::Common
