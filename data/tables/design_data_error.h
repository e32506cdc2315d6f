#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// A design table or data set that cannot be loaded, verified or post-processed. The message is the
// whole report (it names the table, and the key where one record is at fault); Table and Key give
// the same for callers that sort failures.
class DesignDataError : public std::runtime_error {
public:
    DesignDataError(std::string table, std::optional<std::string> key, const std::string& message)
        : std::runtime_error(message), table_(std::move(table)), key_(std::move(key)) {}

    const std::string& Table() const { return table_; }
    const std::optional<std::string>& Key() const { return key_; }

private:
    std::string table_;
    std::optional<std::string> key_;
};
