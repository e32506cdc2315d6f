#include "platform/ui/templates/ui_template.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/ui/templates/template_builder.h"
#include "platform/ui/templates/template_error.h"

namespace platform {
namespace {

struct TemplateCache {
    std::optional<std::filesystem::path> folder;
    std::map<std::string, std::shared_ptr<const UiTemplate>, std::less<>> templates;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

// Keys are relative paths of plain names: nothing in one can reach outside the template folder.
bool IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= key.size()) {
        const size_t end = std::min(key.find('/', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<const UiTemplate> UiTemplate::Parse(std::string key, std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("The UI template \"" + key + "\" is not a JSON object");
        return nullptr;
    }
    return std::shared_ptr<const UiTemplate>(new UiTemplate(std::move(key), std::move(root)));
}

SceneObject* UiTemplate::Instantiate(SceneObject* parent) const {
    TemplateBuilder builder(*this);
    try {
        builder.BuildNodes(parent);
        builder.BindFields();
        builder.Activate();
        return builder.Built();
    } catch (const std::exception& error) {
        Log::Error("The UI template \"" + key_ + "\" cannot be created: " + error.what());
        if (SceneObject* partial = builder.Built()) Destroy(partial);
        return nullptr;
    }
}

std::shared_ptr<const UiTemplate> UiTemplates::Find(std::string_view key) {
    auto& templates = Cache().templates;
    if (const auto found = templates.find(key); found != templates.end()) return found->second;
    if (!IsSafeKey(key)) {
        Log::Error("\"" + std::string(key) + "\" is not a UI template key");
        return nullptr;
    }
    const std::filesystem::path file = Folder() / (std::string(key) + std::string(kExtension));
    const auto text = ReadFile(file);
    if (!text) {
        Log::Error("No UI template \"" + std::string(key) + "\" (" + file.string() + " cannot be read)");
        return nullptr;
    }
    auto parsed = UiTemplate::Parse(std::string(key), *text);
    if (parsed) templates.emplace(std::string(key), parsed);
    return parsed;
}

void UiTemplates::SetFolder(std::filesystem::path folder) {
    Cache().folder = std::move(folder);
    Cache().templates.clear();
}

std::filesystem::path UiTemplates::Folder() { return Cache().folder ? *Cache().folder : ContentRoot() / "ui"; }

std::vector<std::string> UiTemplates::AllKeys() {
    std::vector<std::string> keys;
    const std::filesystem::path folder = Folder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != kExtension) continue;
        std::filesystem::path relative = entry.path().lexically_relative(folder);
        relative.replace_extension();
        keys.push_back(relative.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace platform
