#pragma once

#include "platform/async/task.h"

// What a design-data load asks of a reader: fetch its text (Init), then parse it here (Read) or on a
// worker (ReadAsync).
template <class T>
class IStaticInfoReader {
public:
    virtual ~IStaticInfoReader() = default;
    virtual void Init() = 0;
    virtual T Read() = 0;
    virtual platform::Task<T> ReadAsync() = 0;
};
