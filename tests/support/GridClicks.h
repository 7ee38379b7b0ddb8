#pragma once
// A user's click on a grid cell: the cell scrolled into view, then clicked,
// never taken for the third click after a double click (ClickPause).
#include "platform/ui/Grid.h"
#include "tests/support/QuickClicks.h"

namespace testsupport {

inline void clickCell(platform::Grid& grid, int row, int col, ClickPause& pause) {
    pause.wait();
    grid.showCell(row, col);
    QTest::mouseClick(grid.container(), Qt::LeftButton, {}, grid.cellRect(row, col).center());
}

} // namespace testsupport
