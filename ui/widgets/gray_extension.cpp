/*
 * Switches widgets between a grey and a normal look by swapping image materials and setting
 * colours. The overloads differ in reach, from a single component to everything below a button,
 * but images all go through PaintImage and texts through the QvText overload. The previous look is
 * not remembered: turning grey off makes a text white, whatever colour it had before.
 */
#include "ui/widgets/gray_extension.h"

#include <functional>
#include <string>

#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace UI {
namespace {

// Every component of type T on `object` and below it, inactive objects included.
template <class T>
void ForEachBelow(platform::SceneObject& object, const std::function<void(T&)>& visit) {
    // Visits the object's own components first, then each child's subtree in turn.
    for (T* component : object.GetComponents<T>()) visit(*component);
    for (platform::SceneObject* child : object.Children()) ForEachBelow<T>(*child, visit);
}

void PaintImage(platform::Image& image, bool isGray, bool changeColor) {
    image.SetMaterial(isGray ? GrayExtension::GrayMaterial() : nullptr);
    // Without changeColor the image's colour is left alone, so a tint set elsewhere outlasts both
    // switches.
    if (changeColor) image.SetColor(isGray ? GrayExtension::Gray : platform::Color::White());
}

void GreyTexts(platform::SceneObject& root, bool isGray) {
    ForEachBelow<QvText>(root, [isGray](QvText& text) { GrayExtension::SetGray(text, isGray); });
}

}  // namespace

const platform::MaterialLook* GrayExtension::GrayMaterial() {
    // Runs on the first call only, and its result is kept from then on. A resource that does not
    // load or parse leads to the look found under the grey-scale name.
    static const platform::MaterialLook* _grayMaterial = [] {
        if (const auto asset = platform::Resources::Shared().Load<platform::Material>(UI_Grayscale)) {
            if (auto look = platform::MaterialLook::Parse(std::string(platform::MaterialLooks::kGrayscale), asset->Text())) {
                return &platform::MaterialLooks::Register(*look);
            }
        }
        return platform::MaterialLooks::Find(platform::MaterialLooks::kGrayscale);
    }();
    return _grayMaterial;
}

void GrayExtension::SetGray(QvText& text, bool isGray) { text.SetColor(isGray ? TextGray : platform::Color::White()); }

void GrayExtension::SetGray(platform::Image& image, bool isGray, bool changeColor) {
    ForEachBelow<platform::Image>(image.Owner(), [&](platform::Image& each) { PaintImage(each, isGray, changeColor); });
}

void GrayExtension::SetGrayImage(platform::Image& image, bool isGray) { PaintImage(image, isGray, true); }

void GrayExtension::SetGray(platform::Button& button, bool isGray) {
    // Images below this button keep their material, unlike in the QvButton overload.
    if (auto* image = button.GetComponent<platform::Image>()) PaintImage(*image, isGray, true);
    GreyTexts(button.Owner(), isGray);
}

void GrayExtension::SetGray(QvButton& button, bool isGray, bool changeColor) {
    ForEachBelow<platform::Image>(button.Owner(), [&](platform::Image& each) { PaintImage(each, isGray, changeColor); });
    GreyTexts(button.Owner(), isGray);
}

}  // namespace UI
