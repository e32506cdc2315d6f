// The language files: the list of supported languages ("Supported" on the first line: a JSON list of language
// names or numbers) and a language's texts (any other first line: one "key,text" per line). Every text read is
// then formatted with arguments, since texts are composite formats ("{0:N0} gold") written outside the code.
// Seeds: content/Resources/Locale/* {name}
// Seeds: tests/foundation/locale/content/Resources/Locale/* {name}
#include <string>
#include <vector>

#include "foundation/locale/locale_manager.h"
#include "foundation/table_reader/json_reader.h"
#include "support/fuzz_input.h"

namespace {

// Enough to reach every text of a file the fuzzer writes, few enough to keep each run short.
constexpr size_t kFormattedTexts = 64;

void ReadTexts(std::string_view text) {
    LocaleManager locale;
    locale.Init(platform::SystemLanguage::English);
    locale.AddLocaleData(text);
    const std::vector<LocaleArg> args{LocaleArg(int32_t{12345}), LocaleArg(std::string("Warden")), LocaleArg(-2.5),
                                      LocaleArg(int64_t{-9876543210}), LocaleArg(0.125f)};
    const auto keys = locale.Keys();
    for (size_t i = 0; i < keys.size() && i < kFormattedTexts; ++i) locale.Get(keys[i], args);
}

void ReadSupportedLanguages(std::string_view text) {
    JsonReader<std::vector<platform::SystemLanguage>, platform::SystemLanguage>::ReadFrom(std::string(text));
}

// The first line that picks the list of supported languages.
constexpr std::string_view kSupportedList = "Supported";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    const bool supported = input.name == kSupportedList;
    fuzz::ExpectCleanRead([&] { supported ? ReadSupportedLanguages(input.body) : ReadTexts(input.body); });
    return 0;
}
