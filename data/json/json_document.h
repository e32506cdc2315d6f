#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "data/json/json_read.h"
#include "data/json/json_read_error.h"

// Reads a whole JSON text into a value through the member lists, with plain rules at the top (typed
// record text only inside members declared as typed). Throws JsonReadError for text that is not JSON
// or does not fit.
template <class T>
void ReadJsonDocument(std::string_view text, T& value);

template <class T>
T ReadJsonDocument(std::string_view text) {
    T value{};
    ReadJsonDocument(text, value);
    return value;
}

// The same, into an existing value.
template <class T>
void ReadJsonDocument(std::string_view text, T& value) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw JsonReadError(error.what());
    }
    JsonReadContext context;
    ReadJsonValue(json, value, context);
}
