/*
 * Loads pictures that lie outside the atlases and puts them on images once they arrive. The
 * setters start a coroutine and return without waiting for it, so the image may be destroyed in
 * the meantime. The coroutines therefore hold a Ref and test it after their last await.
 */
#include <utility>

#include "foundation/asset/asset_manager.h"
#include "platform/render/material_look.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"

namespace UI {
namespace {

using QARVO::Asset::AssetManager;
using QARVO::Asset::LabelType;

// The key is taken by value because the coroutine still needs it after the load, when the caller's
// string may be gone.
platform::Task<Constant::SpritePtr> LoadRawImage(std::string key) {
    auto raw = co_await AssetManager::LoadAsync<platform::Sprite>(LabelType::rawimage, key);
    if (!raw) co_return nullptr;
    co_return platform::SpriteFrame::WholeBitmap(key, platform::Bitmap::Load(raw->File()));
}

// Rank 6 tries "_Rank6" and rank 3 tries "_Rank3", each falling back to the plain portrait. The
// material follows the rank alone, so it stays even when the plain portrait is used; below rank 3
// it is null.
platform::Task<void> SetPortrait(platform::Ref<platform::Image> image, std::string id, int32_t rank) {
    const std::string plain = "character/character_" + id;
    Constant::SpritePtr portrait;
    const platform::MaterialLook* material = nullptr;
    if (rank > 5) {
        portrait = co_await LoadRawImage(plain + "_Rank6");
        material = Constant::GetMaterial("UI_Character_Rank6");
    } else if (rank >= 3) {
        portrait = co_await LoadRawImage(plain + "_Rank3");
        material = Constant::GetMaterial("UI_Character_Rank3");
    }
    if (!portrait) portrait = co_await LoadRawImage(plain);
    if (!image) co_return;
    // A character without a portrait shows none, rather than the blank quad of an image without a sprite.
    image->SetEnabled(portrait != nullptr);
    // This moves the portrait away, so the null test above has to come first.
    image->SetSprite(std::move(portrait));
    image->SetMaterial(material);
}

platform::Task<void> SetLobbyPicture(platform::Ref<platform::Image> image, std::string key) {
    auto picture = co_await LoadRawImage(std::move(key));
    // Unlike SetPortrait, a missing picture leaves the image as it was.
    if (image && picture) image->SetSprite(std::move(picture));
}

}  // namespace

// A material file that is absent or does not parse falls back to the look already known by that
// name. The pointer returned refers to the registered look, not to the local one.
const platform::MaterialLook* Constant::GetMaterial(std::string_view name) {
    if (auto asset = AssetManager::Load<platform::Material>(LabelType::material, name)) {
        if (auto look = platform::MaterialLook::Parse(std::string(name), asset->Text())) return &platform::MaterialLooks::Register(*look);
    }
    return platform::MaterialLooks::Find(name);
}

platform::Task<Constant::SpritePtr> Constant::GetRawBG(std::string path) { return LoadRawImage(LowerName(path)); }

void Constant::SetCharacterSprite(platform::Image& characterImage, std::string id, int32_t rank) {
    platform::FireAndForget(SetPortrait(platform::Ref<platform::Image>(characterImage), std::move(id), rank), "character portrait");
}

void Constant::ShowCharacterSprite(platform::Image& characterImage, std::string id, int32_t rank) {
    characterImage.SetColor(platform::Color::White());
    // Switched off before the load starts, since SetPortrait decides afterwards whether to switch
    // it on; the other order could hide a portrait already set.
    characterImage.SetEnabled(false);
    SetCharacterSprite(characterImage, std::move(id), rank);
}

void Constant::SetRawLobbyCharacterSprite(platform::Image& characterImage, std::string id, CharacterSlotType characterSlotType) {
    // The slot goes in as its number: id "X" in a slot of value 1 gives "character/character_X_1".
    std::string key = "character/character_" + id + "_" + std::to_string(static_cast<int32_t>(characterSlotType));
    platform::FireAndForget(SetLobbyPicture(platform::Ref<platform::Image>(characterImage), std::move(key)), "lobby character picture");
}

}  // namespace UI
