#pragma once
// What a user reads of a one-line label: its whole text, or a text cut at
// the label's edge.
#include <QLabel>
#include <QString>

namespace testsupport {

// Empty when the label's text fits its room, else how much it lacks.
inline QString cutShort(const QLabel& label) {
    const int needed = label.fontMetrics().horizontalAdvance(label.text());
    const int room = label.contentsRect().width();
    if (needed <= room) return {};
    return QString("%1 px in %2: %3").arg(needed).arg(room).arg(label.text());
}

} // namespace testsupport
