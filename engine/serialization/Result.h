// A value or the message saying why there is none; how readers report malformed input.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::nrbf {

template <typename T>
class Result {
  public:
    static Result Ok(T value) {
        Result result;
        result.value.emplace(std::move(value));
        return result;
    }
    static Result Fail(std::string message) {
        Result result;
        result.error = std::move(message);
        return result;
    }

    bool IsOk() const { return value.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const T& Get() const { return *value; }
    T& Get() { return *value; }
    T Take() { return std::move(*value); }
    const std::string& Error() const { return error; }

  private:
    Result() = default;

    std::optional<T> value;
    std::string error;
};

}  // namespace engine::nrbf
