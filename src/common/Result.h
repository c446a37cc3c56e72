#pragma once
// A result the caller can see: success, or an error with a message for the user or the log. An
// error made from a Message reads in either language; error() is its English.

#include <optional>
#include <string>
#include <utility>

#include "common/Message.h"

namespace tarnholt {

class Status {
  public:
    Status() = default;
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message), true); }
    static Status failure(Message message) {
        Status status(message.in(Language::English), true);
        status.local_ = std::move(message);
        return status;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return message_; }
    // The error in `language`, when it was made from a Message; else error() as it was written.
    std::string error(Language language) const { return local_ ? local_->in(language) : message_; }
    // The error as a message, to be part of another: the one it was made from, else its text.
    Message message() const { return local_ ? *local_ : verbatimMessage(message_); }

  private:
    Status(std::string message, bool failed) : message_(std::move(message)), failed_(failed) {}
    std::string message_;
    std::optional<Message> local_;
    bool failed_ = false;
};

template <typename T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose, like std::expected
    Result(Status failure) : status_(std::move(failure)) {}  // NOLINT

    static Result failure(std::string message) { return Result(Status::failure(std::move(message))); }
    static Result failure(Message message) { return Result(Status::failure(std::move(message))); }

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
    std::string error(Language language) const { return status_.error(language); }
    Message message() const { return status_.message(); }
    Status status() const { return ok() ? Status::success() : status_; }

  private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace tarnholt
