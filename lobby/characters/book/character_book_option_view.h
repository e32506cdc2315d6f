#pragma once

#include <vector>

#include "data/static_data/account_character_tables.h"
#include "lobby/shell/common/grade_option_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::Book {

// One collection milestone of a character: the rank and level cap that open it and its bonus.
class BookOptionElement : public platform::Component {
public:
    static constexpr uint8_t kMaxStars = 5;

    void SetCharacterOption(const QARVO::Model::DB::Character& character, const QARVO::StaticData::CharacterBookInfo& row, bool isOpen);
    // The look of an element that has no row of the character's.
    void SetEmpty();

    bool IsOpen() const { return _isOpen; }
    QvText* MaxLevelText() const { return _maxLevelText.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rankElement", &BookOptionElement::_rankElement)
            .Reference("_maxLevelText", &BookOptionElement::_maxLevelText)
            .Reference("_optionElement", &BookOptionElement::_optionElement, platform::Need::Required);
    }

private:
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<QvText> _maxLevelText;
    platform::Ref<Common::GradeOptionElement> _optionElement;
    bool _isOpen = false;
};

// A character's collection milestones, the last one it has reached shown open, and whether the
// character has a milestone the player has not looked at yet.
class CharacterBookOptionView : public platform::Component {
public:
    void SetData(const QARVO::Model::DB::Character& character);

    bool HasNew() const { return _hasNew; }
    const std::vector<platform::Ref<BookOptionElement>>& OptionElements() const { return _optionElements; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_optionElements", &CharacterBookOptionView::_optionElements, platform::Need::Required);
    }

private:
    std::vector<platform::Ref<BookOptionElement>> _optionElements;
    bool _hasNew = false;
};

}  // namespace QARVO::Lobby::Book
