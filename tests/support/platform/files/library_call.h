#pragma once

#include <dlfcn.h>

// The C library's own function of the name, past the test program's stand-in
// for it: a stand-in passes the calls it lets through on to this.
template <typename Function>
Function LibraryCall(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}
