#pragma once
// The pages of the 64 KB memory image that the data file carries, named
// once, below every reader of the image: the model's map (model/ImageMap.h)
// gives them to the layers above, and the data file's codec takes its two
// areas from them.
#include <cstddef>

namespace app::pages {

inline constexpr std::size_t PageSize = 1024;
constexpr std::size_t PageStart(int page) {
    return static_cast<std::size_t>(page) * PageSize;
}

inline constexpr int ChannelFirstPage = 50, ChannelLastPage = 57;
inline constexpr int AlignmentPage = 58, SettingsPage = 59, AlignmentTablePage = 62;

} // namespace app::pages
