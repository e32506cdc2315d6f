#pragma once

#include <memory>

#include "foundation/table_reader/json_reader.h"

class ReaderFactory {
public:
    // A JSON reader whose table text is fetched at once, on the calling thread; Init's failures escape.
    template <class T, class Type>
    static std::unique_ptr<IStaticInfoReader<T>> Create() {
        auto reader = std::make_unique<JsonReader<T, Type>>();
        reader->Init();
        return reader;
    }
};
