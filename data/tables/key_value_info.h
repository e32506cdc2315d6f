#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "data/collections/insertion_ordered_map.h"
#include "data/keys/key_text.h"
#include "data/records/i_key_value_data.h"
#include "data/records/record_hooks.h"
#include "data/tables/design_data_error.h"
#include "data/tables/i_key_value_info.h"
#include "data/tables/key_type_name.h"
#include "foundation/short_type_name.h"
#include "foundation/type_name.h"

template <class TKey, class TValue>
class KeyValueInfoLoadRoutine;

// One keyed design table: every record of one record type, read from the JSON text named after the
// type (label "excel") and filed under each record's own key. Rows with a key already filed replace
// the earlier record in its place, so the table holds the last row of each key at the position of the
// first. Filled once by its load routine, post-processed once by PostInit, then only read.
//
// Lifetime: records are owned by the table; the pointers and views it hands out stay valid for as
// long as the table lives (the store keeps it for the run).
template <class TKey, class TValue>
    requires std::derived_from<TValue, IKeyValueData<TKey>>
class KeyValueInfo : public IKeyValueInfo {
public:
    using Map = InsertionOrderedMap<TKey, std::unique_ptr<TValue>>;

    inline static const std::type_index KeyType{typeid(TKey)};
    inline static const std::type_index ValueType{typeid(TValue)};

    int32_t Count() const override { return static_cast<int32_t>(_infos.Size()); }

    // The record filed under `key`, or nullptr.
    const TValue* operator[](const TKey& key) const { return Item(key, false); }
    // `logging` changes nothing; lookups never log.
    const TValue* Item(const TKey& key, bool logging) const {
        static_cast<void>(logging);
        const auto* found = _infos.Find(key);
        return found == nullptr ? nullptr : found->get();
    }

    // Files a record under `key`; a key already present throws std::invalid_argument and changes
    // nothing.
    void Add(const TKey& key, std::unique_ptr<TValue> value) {
        if (_infos.Contains(key)) throw std::invalid_argument("the key " + KeyText(key) + " is already in " + TableName());
        _infos.Add(key, std::move(value));
    }

    bool TryGet(const TKey& key, const TValue*& data) const {
        data = Item(key, false);
        return data != nullptr;
    }

    bool Exist(const TKey& key) const { return _infos.Contains(key); }

    std::type_index GetKeyType() const override { return KeyType; }
    std::type_index GetValueType() const override { return ValueType; }

    std::any GetRaw(const std::any& key) const override {
        const TValue* found = Item(std::any_cast<const TKey&>(key), false);
        return found == nullptr ? std::any() : std::any(found);
    }

    std::any GetRawDictionary() const override { return std::any(&_infos); }

    // Live views in map order, without copying.
    auto GetKeys() const { return _infos.Keys(); }
    auto GetList() const {
        return _infos.Values() | std::views::transform([](const std::unique_ptr<TValue>& record) -> const TValue& { return *record; });
    }
    const Map& GetInfos() const { return _infos; }

    std::unique_ptr<StepRoutine> Init() override { return std::make_unique<KeyValueInfoLoadRoutine<TKey, TValue>>(*this); }

    // Runs over the records in map order: Verify (a false answer ends the pass with "Verify failed, ..."),
    // then PostProcess, then PeriodInit. Any failure ends the pass; records after it are untouched.
    void PostInit() override {
        for (auto& [key, record] : _infos) {
            if constexpr (std::is_base_of_v<IVerifiable, TValue>) Verify(key, *record);
            RunHooks(key, *record);
        }
    }

    void PostInitReportingEach(const std::function<void(const DesignDataError&)>& report) override {
        for (auto& [key, record] : _infos) {
            try {
                if constexpr (std::is_base_of_v<IVerifiable, TValue>) Verify(key, *record);
                RunHooks(key, *record);
            } catch (const DesignDataError& error) {
                report(error);
            }
        }
    }

    std::string TableName() const override { return ShortTypeName<TValue>(); }

    // The table's type as messages name it: "KeyValueInfo<string,QARVO::StaticData::MapDetailInfo>".
    static std::string TypeName() { return "KeyValueInfo<" + KeyTypeName<TKey>::Get() + "," + QARVO::TypeName<TValue>() + ">"; }

protected:
    // Runs before each record is filed.
    virtual void PreAddInfo(const TValue& info) { static_cast<void>(info); }

private:
    friend class KeyValueInfoLoadRoutine<TKey, TValue>;

    // Throws std::invalid_argument for a null record or one that has no key.
    void AddInfo(std::unique_ptr<TValue> info) {
        if (!info) throw std::invalid_argument("the row is null");
        PreAddInfo(*info);
        const TKey key = static_cast<const IKeyValueData<TKey>&>(*info).Key();
        _infos.Set(key, std::move(info));
    }

    void Verify(const TKey& key, const TValue& record) const {
        std::string log;
        if (!record.Verify(log)) {
            throw DesignDataError(TableName(), KeyText(key), "Verify failed, " + TypeName() + ", Key : " + KeyText(key) + ", Log : " + log);
        }
    }

    void RunHooks(const TKey& key, TValue& record) const {
        try {
            if constexpr (std::is_base_of_v<IPostProcessable, TValue>) record.PostProcess();
            if constexpr (std::is_base_of_v<IHasPeriod, TValue>) record.PeriodInit();
        } catch (const DesignDataError&) {
            throw;
        } catch (const std::exception& error) {
            throw DesignDataError(TableName(), KeyText(key),
                                  "Post-process failed, " + TypeName() + ", Key : " + KeyText(key) + ", Log : " + error.what());
        }
    }

    Map _infos;
};

#include "data/tables/key_value_info_load_routine.h"
