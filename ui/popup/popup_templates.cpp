#include <memory>
#include <string>
#include <string_view>

#include "foundation/asset/asset_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "ui/popup/base_popup.h"

namespace UI {
namespace {

constexpr std::string_view kMessageBox = "MessageBox";
constexpr std::string_view kCheckMessageBox = "CheckMessageBox";
constexpr std::string_view kBuiltInFolder = "Prefabs/";

// A template of the packed resources, by path without the extension; nullptr (logged) when missing.
std::shared_ptr<const platform::UiTemplate> ResourceTemplate(std::string_view name) {
    const std::string path = std::string(kBuiltInFolder) + std::string(name);
    const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(path);
    if (!asset) {
        platform::Log::Error("No built-in template \"" + path + "\"");
        return nullptr;
    }
    return platform::UiTemplate::Parse(std::string(name), asset->Text());
}

// Completes on a later drain of the main-thread queue.
platform::Task<void> NextMainThreadDrain() {
    platform::TaskCompletionSource<void> drained;
    platform::MainThread::Post([drained]() mutable { drained.SetResult(); });
    co_await drained.GetTask();
}

std::shared_ptr<const platform::UiTemplate> ParsedAsset(const std::string& name,
                                                         const std::shared_ptr<platform::ObjectTemplate>& asset) {
    if (!asset) {
        platform::Log::Error("No UI template \"" + name + "\"");
        return nullptr;
    }
    return platform::UiTemplate::Parse(name, asset->Text());
}

}  // namespace

std::shared_ptr<const platform::UiTemplate> BasePopup::BuiltInTemplate(std::string_view name) {
    if (name != kMessageBox && name != kCheckMessageBox) return nullptr;
    return ResourceTemplate(name);
}

// A cached template would let the creation finish inside Show; it always finishes on a later
// main-thread drain instead, so that another Show in the same frame finds the guard set.
platform::Task<std::shared_ptr<const platform::UiTemplate>> BasePopup::LoadTemplate(std::string name) {
    std::shared_ptr<const platform::UiTemplate> loaded;
    if (name == kMessageBox) {
        loaded = ResourceTemplate(name);
    } else {
        loaded = ParsedAsset(name, co_await QARVO::Asset::AssetManager::LoadAsync<platform::ObjectTemplate>(QARVO::Asset::LabelType::ui, name));
    }
    co_await NextMainThreadDrain();
    co_return loaded;
}

}  // namespace UI
