/*
 * Declares the panel for the two parts of a balance; it stores only the kind of money shown last,
 * while the amounts live in the labels.
 */
#pragma once

#include <string>

#include "data/vocabulary/money_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::MainView::Top {

// The paid and free parts of one balance, shown over the top bar until its add button closes it.
class MoneyDetail : public platform::Component {
public:
    // Fills the labels but leaves the object's active state alone, so a hidden panel stays hidden.
    void Show(::MoneyType moneyType);
    void OnClick_Add();

    ::MoneyType ShownType() const { return _moneyType; }
    // Returns the formatted label text and not a number; empty when the label is gone.
    std::string PaidText() const;
    std::string FreeText() const;

    // Binds the labels and the button by field name; each use checks that the reference is still
    // there.
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_paidText", &MoneyDetail::_paidText)
            .Reference("_freeText", &MoneyDetail::_freeText)
            .Reference("_addButton", &MoneyDetail::_addButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Text> _paidText;
    platform::Ref<platform::Text> _freeText;
    platform::Ref<platform::Button> _addButton;
    ::MoneyType _moneyType = ::MoneyType::Undefined;
};

}  // namespace QARVO::Lobby::MainView::Top
