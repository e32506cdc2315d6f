/*
 * Writes the paid and free parts of one balance into two labels. The panel hides itself in Awake,
 * and the opener has to activate the object as well as call Show. The amounts are read at that
 * moment and do not follow later changes.
 */
#include "lobby/shell/top/money_detail.h"

#include "foundation/extensions/number_text.h"
#include "platform/scene/scene_object.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::MainView::Top {
namespace {

std::string TextOf(const platform::Ref<platform::Text>& text) {
    const platform::Text* live = text.Get();
    return live ? live->GetText() : std::string();
}

}  // namespace

void MoneyDetail::Awake() {
    // The listener captures this, which is why OnDestroy has to remove it.
    if (platform::Button* add = _addButton.Get()) add->onClick.AddListener([this] { OnClick_Add(); });
    Owner().SetActive(false);
}

void MoneyDetail::OnDestroy() {
    if (platform::Button* add = _addButton.Get()) add->onClick.RemoveAllListeners();
}

void MoneyDetail::Show(::MoneyType moneyType) {
    _moneyType = moneyType;
    const auto money = MyInfo::GetMoney(moneyType);
    // A kind of money with no cached record shows as zero in both labels.
    const int64_t paid = money ? money->Paid : 0;
    const int64_t free = money ? money->Free : 0;
    if (platform::Text* text = _paidText.Get()) text->SetText(Extensions::ToCommaString(paid));
    if (platform::Text* text = _freeText.Get()) text->SetText(Extensions::ToCommaString(free));
}

// Closing only deactivates the object; the kind and the texts stay until the next Show.
void MoneyDetail::OnClick_Add() { Owner().SetActive(false); }

std::string MoneyDetail::PaidText() const { return TextOf(_paidText); }
std::string MoneyDetail::FreeText() const { return TextOf(_freeText); }

}  // namespace QARVO::Lobby::MainView::Top
