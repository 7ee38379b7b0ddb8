#pragma once
// What the memory tool window's tests share: the window opened through its
// function, a box typed over as a user does, and a HEX file's end record.
#include "flashtool/ui/FlashTools.h"
#include "flashtool/ui/frmMain.h"

#include <QLineEdit>
#include <QtTest>

#include <string>

namespace flashtest {

inline const std::string kEnd = ":00000001FF";

inline flashtool::ui::frmMain& openToolWindow() {
    QWidget* w = flashtool::ui::ShowToolWindow();
    auto* tool = qobject_cast<flashtool::ui::frmMain*>(w);
    Q_ASSERT(tool);
    if (!QTest::qWaitForWindowExposed(tool)) qWarning("the tool window was not exposed");
    return *tool;
}

inline void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace flashtest
