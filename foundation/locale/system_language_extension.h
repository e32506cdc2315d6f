#pragma once

#include <string>
#include <string_view>

#include "platform/core/enum_reflection.h"
#include "platform/locale/system_language.h"

// The country-server partitions; the member name is the partition's path segment.
QARVO_ENUM(CountryServerType, int32_t,
           AF = 0, CN = 1, UAE = 2, IL = 3, ID = 4, TR = 5, JP = 6, KR = 7, TH = 8, VN = 9, EU = 10, PL = 11, EG = 12,
           IT = 13, FR = 14, DE = 15, RU = 16, US = 17)

// Lookups between the device's language, the two-letter country code sent with the sign-in request
// and the partition the player's documents live under. The partition follows from the code stored
// at the first sign-in, so these tables never change meaning: a code maps back to the first
// language that gives it, and an unknown code counts as English.
class SystemLanguageExtension {
public:
    static std::string GetCountry(platform::SystemLanguage language);
    // Exact, case-sensitive; anything unknown (the empty code included) is English.
    static platform::SystemLanguage GetSystemLanguage(std::string_view countryCode);
    static std::string GetCountryServer(platform::SystemLanguage language);
    static std::string GetCountryServer(std::string_view countryCode);
    // The ISO 639-1 code; "en" for every language above Vietnamese.
    static std::string GetISOCode(platform::SystemLanguage language);
};
