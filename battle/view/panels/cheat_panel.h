#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/crypto/random.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Play::View {

// The developers' tool on the battle screen, built into Debug builds only: a toggle that opens a small
// panel to spawn and remove characters and monsters, load a wave and change the frame rate while a
// battle runs. It reaches the battle through the system lookup. Main thread only.
class CheatPanel : public platform::Component {
public:
    // The template sits beside the shipped ones, in a folder of its own that only Debug builds read.
    static constexpr const char* kTemplateFile = "debug_ui/CheatPanel.prefab";
    static constexpr const char* kDefaultCharacterId = "1";
    static constexpr const char* kDefaultMonsterId = "monster_1";
    static constexpr const char* kDefaultWaveId = "WV_CH_1";

    // The panel under `canvas`, from its template in the content root that holds the UI templates;
    // nullptr, logged, when the template is missing or does not build.
    static CheatPanel* Create(platform::SceneObject& canvas);

    // The rank field as a byte, 0 when it reads as none; the level field as a whole number, at least 1.
    static uint8_t ReadRank(const std::string& text);
    static int32_t ReadLevel(const std::string& text);
    // The wave the field names: a wave id, else the n-th wave of `waveIds` (1 = the first); none
    // when it is neither.
    static std::optional<std::string> ResolveWave(const std::string& text, const std::vector<std::string>& waveIds);

    bool IsOpen() const;
    void OnClick_Toggle();
    void SpawnCharacter();
    void RandomSpawnCharacters();
    void RemoveAllCharacters();
    void SpawnMonster();
    void RemoveAllMonsters();
    void SpawnWave();
    static void SetFrameRate(int framesPerSecond);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_tool", &CheatPanel::_tool, platform::Need::Required)
            .Reference("_toolBt", &CheatPanel::_toolBt, platform::Need::Required)
            .Reference("_characterIdInputField", &CheatPanel::_characterIdInputField)
            .Reference("_characterRankInputField", &CheatPanel::_characterRankInputField)
            .Reference("_characterLevelInputField", &CheatPanel::_characterLevelInputField)
            .Reference("_monsterIdInputField", &CheatPanel::_monsterIdInputField)
            .Reference("_spawnCharacterButton", &CheatPanel::_spawnCharacterButton)
            .Reference("_randomSpawnCharacterButton", &CheatPanel::_randomSpawnCharacterButton)
            .Reference("_removeAllCharacterButton", &CheatPanel::_removeAllCharacterButton)
            .Reference("_spawnMonsterButton", &CheatPanel::_spawnMonsterButton)
            .Reference("_removeMonsterButton", &CheatPanel::_removeMonsterButton)
            .Reference("_spawnWaveButton", &CheatPanel::_spawnWaveButton)
            .Reference("_frame30Button", &CheatPanel::_frame30Button)
            .Reference("_frame60Button", &CheatPanel::_frame60Button)
            .Reference("_frame90Button", &CheatPanel::_frame90Button)
            .Reference("_frame120Button", &CheatPanel::_frame120Button);
    }

protected:
    void Awake() override;

private:
    static std::string FieldText(const platform::Ref<platform::InputField>& field);
    static platform::Task<void> SpawnScaledMonster(std::string id);

    platform::Ref<platform::SceneObject> _tool;
    platform::Ref<UI::QvButton> _toolBt;
    platform::Ref<platform::InputField> _characterIdInputField;
    platform::Ref<platform::InputField> _characterRankInputField;
    platform::Ref<platform::InputField> _characterLevelInputField;
    platform::Ref<platform::InputField> _monsterIdInputField;
    platform::Ref<platform::Button> _spawnCharacterButton;
    platform::Ref<platform::Button> _randomSpawnCharacterButton;
    platform::Ref<platform::Button> _removeAllCharacterButton;
    platform::Ref<platform::Button> _spawnMonsterButton;
    platform::Ref<platform::Button> _removeMonsterButton;
    platform::Ref<platform::Button> _spawnWaveButton;
    platform::Ref<platform::Button> _frame30Button;
    platform::Ref<platform::Button> _frame60Button;
    platform::Ref<platform::Button> _frame90Button;
    platform::Ref<platform::Button> _frame120Button;
    platform::Random _random;
};

}  // namespace QARVO::Play::View
