/*
 * Owns one system file descriptor, closing it once; moving hands it to another owner and leaves
 * -1, which marks an owner holding nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// An open file descriptor of the system's, closed when it goes.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // The self check keeps self-assignment from closing the descriptor it would then take
        // back.
        if (this != &other) {
            Close();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    void Close() {
        if (descriptor_ >= 0) ::close(descriptor_);
        // Reset to -1 so a later Close, or the destructor after it, closes nothing twice.
        descriptor_ = -1;
    }

  private:
    int descriptor_ = -1;
};

}  // namespace platform
