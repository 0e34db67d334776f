#pragma once

// While it lives, every call this process makes to one of the C library's
// file calls fails with the given error, as on a file system that refuses
// that call: code under test meets the refusal just where it meets the
// system's. The calls are caught on their way to the system.
class RefusedCall {
  public:
    enum class Call {
        // fchmod: a kernel FAT mount answers EPERM.
        kModeChange,
        // fallocate: FUSE file systems answer EOPNOTSUPP.
        kRoomClaim,
    };

    RefusedCall(Call call, int error);
    ~RefusedCall();
    RefusedCall(const RefusedCall&) = delete;
    RefusedCall& operator=(const RefusedCall&) = delete;

  private:
    Call call_;
};
