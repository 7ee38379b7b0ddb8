#pragma once
// The channel grid's layout as the program ships it, for a settings file
// laid before a start, so that the start has nothing to restore.
#include "app/Settings.h"

#include <string>
#include <string_view>

namespace shelltest {

// The shipped settings from their [ChInfo] section on, after a line end.
inline std::string shippedLayout() {
    const std::string_view shipped = app::ShippedSettings();
    return "\n" + std::string(shipped.substr(shipped.find("[ChInfo]")));
}

} // namespace shelltest
