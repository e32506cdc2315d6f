#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A library that cannot be opened, or lacks a function asked of it.
class SharedLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A library opened when a run first needs it instead of at process start, so that only the runs that use it
// pay for mapping it and everything it depends on. It is opened by the file name its Debian runtime package
// installs ("libpq.so.5") and stays open until the process ends: functions taken from it stay valid for
// the whole run.
class SharedLibrary {
public:
    // Throws SharedLibraryError naming the library and the loader's reason.
    explicit SharedLibrary(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // Points `function` at the library's function `name`; throws SharedLibraryError naming both when
    // the library has no such function.
    template <class Function>
    void Bind(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    std::string fileName_;
    void* handle_;
};

}  // namespace platform
