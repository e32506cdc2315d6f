#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "data/tables/design_data_error.h"
#include "data/tables/step_routine.h"

// A keyed design table as the store sees it without knowing its types.
class IKeyValueInfo {
public:
    virtual ~IKeyValueInfo() = default;

    // A new load routine for the table, not yet stepped.
    virtual std::unique_ptr<StepRoutine> Init() = 0;
    // The post-load pass: verification and the record hooks.
    virtual void PostInit() = 0;
    // The same pass for a checker: a record at fault is reported and the pass goes on with the next one
    // (a record that fails verification skips its hooks).
    virtual void PostInitReportingEach(const std::function<void(const DesignDataError&)>& report) = 0;
    virtual std::type_index GetKeyType() const = 0;
    virtual std::type_index GetValueType() const = 0;
    // The record under a key given as std::any of the key type (a const pointer to it, empty when
    // absent); a key of another type throws std::bad_any_cast.
    virtual std::any GetRaw(const std::any& key) const = 0;
    // The map itself, as std::any holding a const pointer to it.
    virtual std::any GetRawDictionary() const = 0;

    // The record type's short name: the name of the table's text and of the table in messages.
    virtual std::string TableName() const = 0;
    virtual int32_t Count() const = 0;
};
