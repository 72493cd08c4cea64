#pragma once
// The error kinds this program raises. The message is the text the user is
// shown (by the default error handler, a message box or the exporter's
// standard error), so it is built exactly once, where it is thrown.

#include <QString>
#include <stdexcept>

namespace vbm {

// The one base: a platform operation's error, a refused design and a bad
// command line all carry their message the same way.
class EProgramError : public std::runtime_error {
public:
    explicit EProgramError(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// What a platform operation raises.
class EPlatformError : public EProgramError {
public:
    using EProgramError::EProgramError;
};

// "Cannot create file "%s". %s"
class EFCreateError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
    EFCreateError(const QString& message, const QString& reason) : EPlatformError(message), FReason(reason) {}
    // The reason alone (the system's, mostly), for messages of other forms.
    const QString& Reason() const { return FReason; }

private:
    QString FReason;
};

// A file that cannot be opened or read.
class EFOpenError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// "'%s' is not a valid integer value"
class EConvertError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// "List index out of bounds (%d)"
class EListError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// A picture file that is not a readable bitmap.
class EInvalidGraphic : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// A SIGINT or SIGTERM arrived while files were being written: the program
// stops, and what it had not yet put in place is removed.
class EInterrupted : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// "Unable to write to %s"
class EIniFileException : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

}  // namespace vbm
