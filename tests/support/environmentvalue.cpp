#include "support/environmentvalue.h"

#include <cstdlib>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "util/nativepath.h"
#include "util/platform.h"

namespace vetra::test {
namespace {

void Set(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // The wide call, as the engine reads the wide environment: a value outside ASCII arrives as set.
    ::_wputenv_s(NativePath(name).c_str(), value ? NativePath(*value).c_str() : L"");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

}  // namespace

EnvironmentValue::EnvironmentValue(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), old_(platform::EnvironmentVariable(name_.c_str())) {
    Set(name_, value);
}

EnvironmentValue::~EnvironmentValue() { Set(name_, old_); }

bool ReadOnlyFoldersRefuseWrites() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() != 0;
#endif
}

}  // namespace vetra::test
