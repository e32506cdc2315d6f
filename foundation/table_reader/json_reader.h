#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/table_reader/json_enum.h"
#include "foundation/table_reader/text_reader.h"
#include "platform/async/task.h"

// Parses a design table's JSON text into T with plain JSON rules: no type names in the text and no
// converters beyond each type's own from_json. Objects keep their members in text order (a row that
// names a key and its alias keeps the later one). Parse errors (nlohmann::json::exception) reach the
// caller unchanged. One load at a time uses a reader.
template <class T, class Type>
class JsonReader : public TextReader<T, Type> {
public:
    void Init() override { _contents = TextReader<T, Type>::ReadContents(); }

    T Read() override { return ReadFrom(_contents); }

    T Read(std::string content) {
        _contents = std::move(content);
        return Read();
    }

    // Parses a copy of the text on the worker pool; the task fails with the parse error.
    platform::Task<T> ReadAsync() override {
        return platform::RunOnWorker([contents = _contents] { return ReadFrom(contents); });
    }

    static T ReadFrom(const std::string& contents) { return nlohmann::ordered_json::parse(contents).template get<T>(); }

private:
    std::string _contents;
};
