// Exception classes shared by every layer. Messages are CP932 byte strings.
#pragma once

#include <exception>
#include <string>

namespace rtl {

// Base of all the system's exceptions.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  // The message converted to UTF-8, for terminals and logs.
  std::string MessageUtf8() const;

  std::string Message;
};

// A fault of settings or layout; the message is a sentence meant for the user.
class ESettingsError : public Exception {
public:
  using Exception::Exception;
};

// Ends an operation without any message (a missing template, a user cancel).
class ESilentCancel : public Exception {
public:
  ESilentCancel() : Exception("Operation aborted") {}
};

// A text could not be converted to a number, or a format did not fit its arguments.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A file could not be read or written, or its contents are damaged.
class EInOutError : public Exception {
public:
  using Exception::Exception;
};

// A broken internal assumption.
class EAssertionFailed : public Exception {
public:
  explicit EAssertionFailed(std::string message = "Assertion failure")
      : Exception(message.empty() ? std::string("Assertion failure") : std::move(message)) {}
};

// Throws EAssertionFailed with the given message (or "Assertion failure") unless cond holds.
inline void Assert(bool cond, const std::string& message = std::string()) {
  if (!cond) throw EAssertionFailed(message);
}
// The same for a literal message, made into a text only when it is thrown.
inline void Assert(bool cond, const char* message) {
  if (!cond) throw EAssertionFailed(message);
}
// Throws EAssertionFailed("List index out of bounds (<index>)") unless inBounds holds.
inline void AssertIndex(bool inBounds, long long index) {
  if (!inBounds) throw EAssertionFailed("List index out of bounds (" + std::to_string(index) + ")");
}

// Ends the current operation silently.
[[noreturn]] inline void Abort() { throw ESilentCancel(); }

}  // namespace rtl
