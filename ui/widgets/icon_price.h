#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/vocabulary/money_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// The price part of a button: an icon of the money or material paid and the amount, whose colour says
// whether the player can pay it.
class IconPrice : public platform::Component {
public:
    // The amount's colour when the player holds too little.
    static constexpr platform::Color NotEnoughColor{0xFF / 255.0f, 0x2D / 255.0f, 0x2D / 255.0f, 1};

    // A price in money: the money's icon, the amount with thousands separators, "x" in front with
    // `useXprice`.
    void SetIcon(MoneyType type, int32_t price, bool useXprice);
    // A price in a material: the material's icon and the amount as above.
    void SetIcon(std::string materialId, int32_t price, bool useXprice);
    // No icon, only the text.
    void SetText(std::string text);
    // Whether the button may look enabled: true when the player holds the price and `enable` is set
    // (amount white); false when the holding is short (red) or `enable` is not set (grey). A money
    // or material never held counts as short.
    bool SetEnable(bool enable);

    int32_t Price() const { return _price; }
    MoneyType Type() const { return _type; }
    const std::string& MaterialId() const { return _materialId; }
    QvText* Text() const { return _text.Get(); }
    platform::Image* Icon() const { return _icon.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &IconPrice::_icon).Reference("_text", &IconPrice::_text, platform::Need::Required);
    }

private:
    void ShowIcon(std::shared_ptr<const platform::SpriteFrame> sprite);
    void ShowAmount(int32_t price, bool useXprice);
    // What the player holds of the price's money or material; none when never held.
    std::optional<int64_t> Holding() const;

    platform::Ref<platform::Image> _icon;
    platform::Ref<QvText> _text;
    MoneyType _type = MoneyType::Undefined;
    std::string _materialId;
    int32_t _price = 0;
};

}  // namespace UI
