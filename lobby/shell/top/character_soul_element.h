#pragma once

#include <memory>
#include <string>

#include "lobby/shell/top/top_info_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::MainView::Top {

// The soul stones of one character (by default the party's first, else the starting character): the
// stones its next rank-up takes, and how many the player holds. A reward only refreshes it.
class CharacterSoulElement : public TopInfoElement {
public:
    void SetData(bool login) override;
    void RefreshValue(const StaticData::RewardInfo* rewardInfo, bool useIncomeGold) override;
    void OnFlyingComplete(int64_t before, int64_t after) override;
    void Refresh(std::shared_ptr<QARVO::Model::DB::Character> character);

    // The consumable id shown, empty before a character with a rank-up row was shown.
    const std::string& SoulId() const { return soulId_; }
    std::string ValueText() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        TopInfoElement::DeclareFields(fields);
        fields.Reference("_value", &CharacterSoulElement::_value);
    }

private:
    std::shared_ptr<QARVO::Model::DB::Character> ShownCharacter() const;

    platform::Ref<QvText> _value;
    std::shared_ptr<QARVO::Model::DB::Character> _character;
    std::string soulId_;
};

}  // namespace QARVO::Lobby::MainView::Top
