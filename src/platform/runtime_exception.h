#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// The failure that platform operations raise (a file that can't be written,
// a document that can't be built). Callers show its Message() to the user.
class RuntimeException : public std::runtime_error {
  public:
    explicit RuntimeException(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& Message() const { return message_; }

  private:
    QString message_;
};

}  // namespace platform
