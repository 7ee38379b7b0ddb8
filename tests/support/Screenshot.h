#pragma once
// A window as the screen shows it (run on a real X server), so that an open
// menu or list shows as well, saved as <folder>/<name>.png.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace testsupport {

// The window as the screen shows it, frame included; grab() where no
// screen can be read.
inline QPixmap onScreen(QWidget& w) {
    const QRect r = w.frameGeometry();
    QPixmap shot = w.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    return shot.isNull() ? w.grab() : shot;
}

inline void saveScreenshot(QWidget& w, const QString& folder, const QString& name) {
    const QPixmap shot = onScreen(w);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(folder + "/" + name + ".png"));
}

// The folder the pictures go to: TAVORIN_SCREENSHOTS, else the temporary
// folder; made if missing.
inline QString screenshotFolder() {
    const QString folder = qEnvironmentVariable("TAVORIN_SCREENSHOTS", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

// The folder a picture run names (TAVORIN_SCREENSHOTS, set by
// tavorin_xvfb_test), made if missing; empty in any other run, which then
// saves no picture.
inline QString askedScreenshotFolder() {
    const QString folder = qEnvironmentVariable("TAVORIN_SCREENSHOTS");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

// Whether the window shows on the screen as a user finds it: exposed, and
// settled, its picture unchanged while the program handles what comes in a
// moment (an activation, a text laid out in steps). A window that does not
// settle is still taken as it is: the settling fails no test.
inline bool shownOnScreen(QWidget& w) {
    if (!QTest::qWaitForWindowExposed(&w)) return false;
    QImage last;
    for (int look = 0; look < 50; ++look) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage now = onScreen(*w.window()).toImage();
        if (now == last) break;
        last = now;
        QTest::qWait(20);
    }
    return true;
}

// Saves the window into the first folder once it is shown on the screen.
inline void saveShown(QWidget& w, const QString& name) {
    QVERIFY(shownOnScreen(w));
    saveScreenshot(w, screenshotFolder(), name);
}

} // namespace testsupport
