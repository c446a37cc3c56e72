#pragma once
// A result the caller can see: success, or an error with a message for the user or the log.

#include <optional>
#include <string>
#include <utility>

namespace tarnholt {

class Status {
  public:
    Status() = default;
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message), true); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return message_; }

  private:
    Status(std::string message, bool failed) : message_(std::move(message)), failed_(failed) {}
    std::string message_;
    bool failed_ = false;
};

template <typename T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose, like std::expected
    Result(Status failure) : status_(std::move(failure)) {}  // NOLINT

    static Result failure(std::string message) { return Result(Status::failure(std::move(message))); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const std::string& error() const { return status_.error(); }
    Status status() const { return ok() ? Status::success() : status_; }

  private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace tarnholt
