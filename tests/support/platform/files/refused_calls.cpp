// Stands in front of the C library's calls, as the file-creation trace does:
// defined in the test program, they take the calls of its own code and pass
// each on to the library's own unless it is to be refused.
#include "support/platform/files/refused_calls.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

#include "support/platform/files/library_call.h"

namespace {

// The error each call is refused with; 0 while it goes through.
std::atomic<int> modeChangeRefusal{0};
std::atomic<int> roomClaimRefusal{0};

std::atomic<int>& RefusalOf(RefusedCall::Call call) {
    return call == RefusedCall::Call::kModeChange ? modeChangeRefusal : roomClaimRefusal;
}

// Whether the call is refused; if so errno says why.
bool Refused(const std::atomic<int>& refusal) {
    const int error = refusal.load();
    if (error == 0) return false;
    errno = error;
    return true;
}

int Fallocate(const char* name, int descriptor, int mode, off_t offset, off_t length) {
    using FallocateCall = int (*)(int, int, off_t, off_t);
    if (Refused(roomClaimRefusal)) return -1;
    return LibraryCall<FallocateCall>(name)(descriptor, mode, offset, length);
}

}  // namespace

RefusedCall::RefusedCall(Call call, int error) : call_(call) {
    RefusalOf(call_).store(error);
}

RefusedCall::~RefusedCall() {
    RefusalOf(call_).store(0);
}

extern "C" {

int fchmod(int descriptor, mode_t mode) {
    using FchmodCall = int (*)(int, mode_t);
    static const FchmodCall fchmodCall = LibraryCall<FchmodCall>("fchmod");
    if (Refused(modeChangeRefusal)) return -1;
    return fchmodCall(descriptor, mode);
}

int fallocate(int descriptor, int mode, off_t offset, off_t length) {
    return Fallocate("fallocate", descriptor, mode, offset, length);
}

int fallocate64(int descriptor, int mode, off_t offset, off_t length) {
    return Fallocate("fallocate64", descriptor, mode, offset, length);
}

}  // extern "C"
