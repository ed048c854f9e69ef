#pragma once
// Exceptions shared by every layer.
#include <stdexcept>
#include <string>

namespace vestrana {

// A failure whose message is meant for the user as it stands (Portuguese).
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should be a number or a date and is not.
class ConversionError : public AppError {
public:
    using AppError::AppError;
};

// Cancels the current action without any message (the user was already told).
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace vestrana
