#pragma once
// The notice a road of the read/write dialog leaves in sight for
// frmCommun::NoticeMs of real time, run out at once: its timer runs, once,
// for that long, the events so far leave the dialog shown, and the timer's
// end hides it. A test need not wait the seconds out.
#include "link/ui/frmCommun.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtTest>

namespace linkui {

inline void runOutNotice(radiolink::ui::frmCommun& d) {
    QCoreApplication::processEvents();
    QVERIFY(d.isVisible());
    QVERIFY(d.tmrNotice.isActive());
    QVERIFY(d.tmrNotice.isSingleShot());
    QCOMPARE(d.tmrNotice.interval(), radiolink::ui::frmCommun::NoticeMs);
    d.tmrNotice.stop();
    QVERIFY(QMetaObject::invokeMethod(&d.tmrNotice, "timeout"));
    QVERIFY(!d.isVisible());
}

} // namespace linkui
