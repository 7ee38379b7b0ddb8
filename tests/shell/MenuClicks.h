#pragma once
// The main window's menus, used with the mouse as a user uses them.
#include "shell/ui/mdifrmMain.h"

#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QtTest>

namespace shelltest {

// A user's way to a menu item: a click on the menu bar's menu, on each
// submenu in turn, then on the item.
inline void clickMenuItem(shell::mdifrmMain& w, const QStringList& menus, const QString& item) {
    QMenu* open = w.menu(menus.first());
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {},
                      w.menuBar()->actionGeometry(open->menuAction()).center());
    QVERIFY(QTest::qWaitFor([open] { return open->isVisible(); }));
    for (int i = 1; i < menus.size(); ++i) {
        QMenu* sub = w.menu(menus[i]);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(sub->menuAction()).center());
        QVERIFY(QTest::qWaitFor([sub] { return sub->isVisible(); }));
        open = sub;
    }
    QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(w.action(item)).center());
}

} // namespace shelltest
