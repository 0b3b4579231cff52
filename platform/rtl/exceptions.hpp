// The run-time library's exception types; their messages are what the error box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// Every type below derives from it; Message() returns a copy of what().
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

class EConvertError : public Exception {
    using Exception::Exception;
};

class EInOutError : public Exception {
public:
    // The error code travels beside the message, so a handler can tell causes apart without
    // reading the text.
    EInOutError(const std::string& message, int errorCode)
        : Exception(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

class ERegistryException : public Exception {
    using Exception::Exception;
};

class ERangeError : public Exception {
public:
    // The fixed text is what the error box shows.
    ERangeError() : Exception("Range check error") {}
};

class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integer overflow") {}
};

// The shared base lets one handler catch all three floating-point errors below.
class EMathError : public Exception {
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

}  // namespace rtl
