#pragma once
// A user's hand in the window tests: clicks, keys, lists, tabs and the wheel
// as the system hands them to the program. Its double-click time is a quick
// hand's, as a user may set it: the program reads no double-click time of
// its own; Qt's widgets do. Qt tells a double click by the events' time
// stamps, and QTest stamps each click far after the one before, so clicks
// need no real pause between them. Only the widgets' own timers run on real
// time: a line edit's triple click after a double click (ClickPause), and
// an open list's wait for the release of the press that opened it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>
#include <QtTest>

namespace testsupport {

constexpr int kQuickDoubleClickMs = 50;

inline void useQuickDoubleClicks() {
    QApplication::setDoubleClickInterval(kQuickDoubleClickMs);
}

// Keeps the click after a double click a click of its own: wait() before a
// click lets a double-click interval pass since the last double click,
// clicked() after a double click.
class ClickPause {
  public:
    void wait() const {
        if (!since_.isValid()) return;
        const qint64 left = QApplication::doubleClickInterval() + 20 - since_.elapsed();
        if (left > 0) QTest::qWait(static_cast<int>(left));
    }
    void clicked() { since_.start(); }

  private:
    QElapsedTimer since_;
};

// A key, to the widget with the focus, as the keyboard sends it.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Typed text: each character to the widget that has the focus when it is
// typed, since a key may move the focus (open an editor).
inline void typeKeys(const QString& text) {
    for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Clicks item `index` in the open list of `box` (F4 or a click opened it),
// once the system has made the list's window the active one.
inline void clickInOpenList(QComboBox& box, int index) {
    QAbstractItemView* list = box.view();
    QTRY_VERIFY(list->isVisible());
    // Else the activation comes after the list has closed, and leaves no
    // window active.
    QCoreApplication::processEvents();
    const QModelIndex item = list->model()->index(index, 0);
    list->scrollTo(item);
    // On the part of the item in sight: a narrow list's items reach past it.
    const QRect seen = list->visualRect(item).intersected(list->viewport()->rect());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, seen.center());
}

// Chooses item `index` of a list the user can see: a click on the list
// (on its arrow, when a text can be typed into it), a click on the item.
inline void pickFromList(QComboBox& box, int index) {
    QVERIFY(box.isVisible() && box.isEnabled());
    QPoint at = box.rect().center();
    if (box.isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        at = box.style()
                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box)
                 .center();
    }
    QTest::mouseClick(&box, Qt::LeftButton, {}, at);
    // A click of its own: the list takes a release that comes sooner for
    // the opening press's, dragged onto the item.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    clickInOpenList(box, index);
}

// A click on a tab.
inline void clickTab(QTabWidget& tabs, int index) {
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(tabs.currentIndex(), index);
}

// The stops Tab reaches from the widget with the focus, in their order,
// until it comes back there (at most `limit` of them). In a grid Ctrl+End
// goes to its last cell first, where Tab leaves it.
inline QList<QWidget*> tabStops(int limit = 400) {
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> stops;
    for (int i = 0; start && i < limit; ++i) {
        if (qobject_cast<QTableView*>(QApplication::focusWidget())) press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (!at || at == start) break;
        stops << at;
    }
    return stops;
}

// Whether a widget shows that it has the focus: a control the style draws
// so (a button, box, list, grid or row of tabs), not a page or a frame.
inline bool showsFocus(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// One notch of the wheel turned towards the user with the pointer over
// `at` in `w`, as the system hands it on: to the widget under the pointer,
// then to each widget around it while they ignore it, up to the window.
// (Qt passes on only a wheel that came from the system.)
inline void turnWheel(QWidget* w, QPointF at) {
    QWidget* window = w->window();
    const QPointF global = w->mapToGlobal(at);
    QWidget* under = window->childAt(window->mapFromGlobal(global).toPoint());
    for (QWidget* r = under ? under : window; r; r = r->parentWidget()) {
        QWheelEvent wheel(r->mapFromGlobal(global), global, {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        if (QApplication::sendEvent(r, &wheel) && wheel.isAccepted()) return;
        if (r->isWindow() || r->testAttribute(Qt::WA_NoMousePropagation)) return;
    }
}

inline void turnWheel(QWidget* w) {
    turnWheel(w, QPointF(w->rect().center()));
}

} // namespace testsupport
