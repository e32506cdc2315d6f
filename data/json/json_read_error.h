#pragma once

#include <exception>
#include <string>
#include <string_view>

// A JSON text that does not fit the record it is read into. The message says where: the member
// path from the outermost value ("[3].Reward.Count: expected an integer, found a string").
class JsonReadError : public std::exception {
public:
    explicit JsonReadError(std::string detail) : detail_(std::move(detail)) { Compose(); }

    // Called as the error leaves a member or an element, innermost first.
    void AddMemberContext(std::string_view member);
    void AddIndexContext(size_t index);

    const std::string& Detail() const { return detail_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    void Compose();

    std::string detail_;
    std::string path_;
    std::string message_;
};
