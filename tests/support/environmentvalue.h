#pragma once

#include <optional>
#include <string>

namespace vetra::test {

// Sets or unsets an environment variable for the life of the object, then puts the old value back.
// (On Windows setting a variable to "" unsets it.)
class EnvironmentValue {
public:
    EnvironmentValue(std::string name, const std::optional<std::string>& value);
    ~EnvironmentValue();
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Whether a folder without write permission stops this process from creating files in it: not for root,
// and not on Windows, where the read-only mark of a folder means nothing to file creation.
bool ReadOnlyFoldersRefuseWrites();

}  // namespace vetra::test
