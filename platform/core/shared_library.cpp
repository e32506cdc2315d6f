#include "platform/core/shared_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

std::string LoaderReason() {
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

}  // namespace

// Never closed: a library's functions may be held anywhere (a deleter, a callback), and closing
// gains nothing in a process that keeps using it.
SharedLibrary::SharedLibrary(std::string fileName) : fileName_(std::move(fileName)) {
    handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw SharedLibraryError("cannot load the library " + fileName_ + ": " + LoaderReason());
}

void* SharedLibrary::Symbol(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) {
        throw SharedLibraryError("the library " + fileName_ + " has no function " + name + ": " + LoaderReason());
    }
    return address;
}

}  // namespace platform
