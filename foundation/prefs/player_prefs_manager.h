#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/binary_record_serializer/object_stream.h"
#include "foundation/singleton_for_component.h"
#include "foundation/type_name.h"
#include "platform/core/log.h"
#include "platform/crypto/base64.h"
#include "platform/prefs/preference_store.h"

// Typed local preferences over the platform's preference store. Every value is stored as the Base64
// text of the whole working buffer of one binary object stream holding it (nrbf::WriteObjectStream),
// so a boolean, number, date-time or enumeration is always 344 characters.
//
// The stored types are those with an nrbf::StoredValue: booleans, 32- and 64-bit integers, floats,
// doubles, date-times, enumerations over 32-bit integers, texts, lists of texts and maps from an
// enumeration to texts. Main thread only.
class PlayerPrefsManager : public SingletonForComponent<PlayerPrefsManager> {
public:
    // The stored value, or `t` when the key is missing or holds the empty text. A stored text that
    // cannot be read as a T (not Base64, not a stream, another type) also gives `t`, with a warning, so
    // that one damaged value cannot stop start-up.
    template <class T>
    static T Get(std::string_view key, T t) {
        const std::string stored = Store().GetString(key);
        if (stored.empty()) return t;
        try {
            return Deserialize<T>(stored);
        } catch (const std::exception& error) {
            platform::Log::Warning("Preference \"" + std::string(key) + "\" could not be read as " + QARVO::TypeName<T>() +
                                   " (" + error.what() + "); its default is used");
            return t;
        }
    }

    template <class T>
    static void Set(std::string_view key, const T& value) {
        Store().SetString(key, Serialize(value));
    }

    static bool Contains(std::string_view key) { return Store().HasKey(key); }
    static void Del(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteKeys(std::span<const std::string> keys);
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

    template <class T>
    static std::string Serialize(const T& value) {
        return platform::Base64::Encode(nrbf::WriteObjectStream(value).Buffer());
    }

    // Throws std::invalid_argument for text that is not Base64 and nrbf::BinaryFormatError for bytes
    // that are not a stream of a T.
    template <class T>
    static T Deserialize(std::string_view value) {
        const auto bytes = platform::Base64::Decode(value);
        return nrbf::ReadObjectStream<T>(bytes);
    }

protected:
    void OnDestroy() override;

private:
    static platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }
};
