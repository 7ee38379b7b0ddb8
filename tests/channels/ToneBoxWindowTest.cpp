// The tone drop-down of the channel grid as a user meets it in the program,
// in each language: opened by a click, a key or a double click on a tone
// cell, it shows the cell's tone selected whole, so the tone the user types
// replaces it and is what reaches the channel record. Enter, Tab and
// Shift+Tab store what was typed, Escape drops it, and each gives the keys
// back to the grid; the arrows step through the list and the wheel over the
// drop-down scrolls the grid, neither storing anything; Tab and Shift+Tab
// leave a typed frequency for the cell beside it.
#include "channels/ChMem.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/frmChMem.h"
#include "tests/channels/ToneBoxFixture.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <QtTest>

using namespace toneboxtest;

class ToneBoxWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // A click on a receive tone of "None"; the next click stores the tone.
    void aToneTypedAfterAClickIsStored_data() { languages(); }
    void aToneTypedAfterAClickIsStored() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang);
        QCOMPARE(p.grid().textMatrix(1, ColRxTone), off);
        for (int ch : {1, 2}) {
            const Typed& t = kTyped[ch - 1];
            p.click(ch, ColRxTone);
            p.shownSelected(off);
            typeKeys(t.keys);
            p.click(8, ColName);
            p.stored(ch, t);
        }
        QVERIFY(p.errors.tags.empty());
    }

    // A key on a tone cell reached by the keyboard opens the drop-down with
    // that key as the first character of the tone, once; F2 opens it on the
    // tone shown.
    void aKeyOpensTheDropDown_data() { languages(); }
    void aKeyOpensTheDropDown() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang);
        const auto toRxTone = [&p](int ch) {
            p.click(ch, ColTxFre); // its editor opens
            press(Qt::Key_Escape);
            press(Qt::Key_Right);
            QCOMPARE(p.grid().col(), ColRxTone);
            QVERIFY(p.box().isHidden());
        };
        toRxTone(3);
        typeKeys("136.5");
        QVERIFY(p.box().isVisible());
        QCOMPARE(p.box().currentText(), QString("136.5"));
        p.click(8, ColName);
        p.stored(3, {"", "136.5", 0x55, 0x05});

        toRxTone(4);
        press(Qt::Key_F2);
        p.shownSelected(off);
        typeKeys(kTyped[1].keys);
        p.click(8, ColName);
        p.stored(4, kTyped[1]);

        // While the interface is locked a key opens nothing.
        programtest::choose(*p.main, "mnuLockFace");
        p.click(1, ColRxTone);
        QCOMPARE(p.grid().col(), ColRxTone);
        typeKeys("1");
        QVERIFY(p.box().isHidden());
        QCOMPARE(p.tones(1), Bytes(4, 0xFF));
        QVERIFY(p.errors.tags.empty());
    }

    // A double click copies the transmit tone and leaves the drop-down open
    // on it.
    void aDoubleClickLeavesTheCopiedToneToReplace_data() { languages(); }
    void aDoubleClickLeavesTheCopiedToneToReplace() {
        QFETCH(int, lang);
        Program p(lang);
        p.doubleClick(5, ColRxTone);
        QCOMPARE(m().ChCtdcs[5][0], std::string("67.0"));
        QCOMPARE(p.tones(5), (Bytes{0x9E, 0x02, 0x9E, 0x02}));
        p.shownSelected("67.0");
        typeKeys(kTyped[0].keys);
        p.click(8, ColName);
        p.stored(5, kTyped[0]);
        QVERIFY(p.errors.tags.empty());
    }

    // The system called it a double click: heard late on a busy machine it
    // still copies the tone.
    void aDoubleClickHeardLateStillCopiesTheTone() {
        Program p(3);
        p.doubleClick(5, ColRxTone, QApplication::doubleClickInterval() + 200);
        QCOMPARE(m().ChCtdcs[5][0], std::string("67.0"));
        QCOMPARE(p.tones(5), (Bytes{0x9E, 0x02, 0x9E, 0x02}));
        p.shownSelected("67.0");
        QVERIFY(p.errors.tags.empty());
    }

    // A double click on the open drop-down itself is the drop-down's: the
    // tone stays as it was, the drop-down open on it.
    void aDoubleClickOnTheOpenDropDownCopiesNothing() {
        Program p(3);
        p.click(5, ColRxTone);
        QWidget* line = p.box().lineEdit();
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::mousePress(line, Qt::LeftButton);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(line->rect().center()),
                           line->mapToGlobal(QPointF(line->rect().center())), Qt::LeftButton, Qt::LeftButton,
                           {});
        QApplication::sendEvent(line, &second);
        QTest::mouseRelease(line, Qt::LeftButton);
        QCOMPARE(m().ChCtdcs[5][0], std::string("None"));
        QCOMPARE(p.tones(5), (Bytes{0xFF, 0xFF, 0x9E, 0x02}));
        QVERIFY(p.box().isVisible());
        QVERIFY(p.errors.tags.empty());
    }

    // From the keyboard: Enter stores the tone typed in every form the
    // commit takes, however the drop-down opened, and leads on from the
    // receive tone to the transmit tone; Escape drops it. Either way the keys
    // go back to the grid, so the next key acts there as on a cell reached
    // with the arrows. A frequency entered with Enter leads on the same way.
    void theKeysEndTheDropDownAndGoOnInTheGrid_data() { languages(); }
    void theKeysEndTheDropDownAndGoOnInTheGrid() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang);
        platform::Grid& grid = p.grid();
        const auto onGrid = [&](int row, int col) {
            QVERIFY(p.box().isHidden());
            QCOMPARE(QApplication::focusWidget(), grid.view());
            QCOMPARE(grid.row(), row);
            QCOMPARE(grid.col(), col);
        };
        const auto enter = [&](const char* keys) {
            typeKeys(keys);
            press(Qt::Key_Return);
            QTRY_VERIFY(!grid.isEditing());
        };

        // An empty channel: its receive frequency clicked, then its transmit
        // frequency and its tones typed with no click between them.
        p.click(6, ColRxFre);
        enter("435.0125");
        onGrid(6, ColTxFre);
        enter("436");
        QCOMPARE(m().ChInfo[6][ColTxFre], 43600000);
        onGrid(6, ColRxTone);
        QCOMPARE(grid.textMatrix(6, ColRxTone), off);
        enter("D047N");
        onGrid(6, ColTxTone);
        p.stored(6, {"", "D047N", 0x27, 0x28});
        enter("023");
        onGrid(6, ColTxTone);
        QCOMPARE(m().ChCtdcs[6][0], std::string("D047N"));
        QCOMPARE(m().ChCtdcs[6][1], std::string("D023N"));
        QCOMPARE(p.tones(6), (Bytes{0x27, 0x28, 0x13, 0x28}));

        // Scrolling hides the drop-down and keeps the tone pending, and the
        // keys act on the grid; the next click (row 1's below) stores it.
        typeKeys("131.8");
        const QScrollBar* scroll = grid.view()->verticalScrollBar();
        const int top = scroll->value();
        testsupport::turnWheel(grid.container(), QPointF(5, 5));
        QVERIFY(scroll->value() > top);
        onGrid(6, ColTxTone);
        QCOMPARE(channels::chMem().CtdcsEditCol, ColTxTone);
        QCOMPARE(grid.textMatrix(6, ColTxTone), QString("D023N"));
        press(Qt::Key_Left);
        onGrid(6, ColRxTone);

        // Down and F2 move from the row above; Here types on the cell left current.
        enum class Opener { Click, Down, F2, Here, DoubleClick };
        const struct {
            int ch;
            Opener opener;
            Typed typed; // what the channel holds after Enter, or after Escape
            bool escape;
        } rows[] = {
            {1, Opener::Click, {"023", "D023N", 0x13, 0x28}, false},
            {2, Opener::Down, {"023i", "D023I", 0x13, 0xA8}, false},
            {3, Opener::F2, {"754", "D754N", 0xEC, 0x29}, false},
            {4, Opener::Down, {"D047N", "D047N", 0x27, 0x28}, false},
            {4, Opener::Here, {"88.5", "D047N", 0x27, 0x28}, true},
            {5, Opener::DoubleClick, {"100", "100.0", 0xE8, 0x03}, false},
        };
        for (const auto& r : rows) {
            if (r.opener == Opener::Click) p.click(r.ch, ColRxTone);
            if (r.opener == Opener::DoubleClick) p.doubleClick(r.ch, ColRxTone);
            if (r.opener == Opener::Down || r.opener == Opener::F2) press(Qt::Key_Down);
            if (r.opener == Opener::F2) press(Qt::Key_F2);
            if (r.opener == Opener::Click || r.opener == Opener::F2 || r.opener == Opener::DoubleClick)
                QVERIFY(p.box().isVisible());
            typeKeys(r.typed.keys);
            QVERIFY(p.box().isVisible());
            press(r.escape ? Qt::Key_Escape : Qt::Key_Return);
            // Enter leads on to the transmit tone; the user goes back for the next row.
            onGrid(r.ch, r.escape ? ColRxTone : ColTxTone);
            if (!r.escape) press(Qt::Key_Left);
            p.stored(r.ch, r.typed);
            if (r.escape) QCOMPARE(channels::chMem().CtdcsEditCol, 0);
            if (r.ch != 1) continue;
            QCOMPARE(m().ChCtdcs[6][0], std::string("D047N"));
            QCOMPARE(m().ChCtdcs[6][1], std::string("131.8"));
            QCOMPARE(p.tones(6), (Bytes{0x27, 0x28, 0x26, 0x05}));
        }
        // What Escape dropped stays dropped after the next click.
        p.stored(4, rows[3].typed);

        // Tab stores the tone as Enter does and moves on one cell, where
        // the next key opens the drop-down. Its list opens and stays open,
        // and a tone clicked in it is stored.
        typeKeys("88.5");
        press(Qt::Key_Tab);
        onGrid(5, ColTxTone);
        QCOMPARE(channels::chMem().CtdcsEditCol, 0);
        press(Qt::Key_F2);
        p.stored(5, {"", "88.5", 0x75, 0x03});
        p.pick("103.5");
        onGrid(5, ColTxTone);
        QCOMPARE(m().ChCtdcs[5][0], std::string("88.5"));
        QCOMPARE(m().ChCtdcs[5][1], std::string("103.5"));
        QCOMPARE(p.tones(5), (Bytes{0x75, 0x03, 0x0B, 0x04}));

        // A text that is no tone is stored as the off tone, as a click stores it.
        typeKeys("D8");
        press(Qt::Key_Return);
        onGrid(5, ColTxTone);
        QCOMPARE(grid.textMatrix(5, ColTxTone), off);
        QCOMPARE(p.tones(5), (Bytes{0x75, 0x03, 0xFF, 0xFF}));
        QVERIFY(p.errors.tags.empty());
    }

    // Up and Down step through the list from the tone the drop-down shows,
    // whatever was chosen before on another channel, and leave it open with
    // the tone pending; Enter stores it. The wheel turned over the open
    // drop-down, where the click that opened it left the pointer, scrolls
    // the grid: the drop-down hides and nothing is stored until a click.
    void theArrowsAndTheWheelStoreNothing_data() { languages(); }
    void theArrowsAndTheWheelStoreNothing() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang);

        // Channel 1 takes 103.5 from the open list.
        p.click(1, ColRxTone);
        p.pick("103.5");
        p.stored(1, {"", "103.5", 0x0B, 0x04});

        p.click(2, ColRxTone);
        p.shownSelected(off);
        press(Qt::Key_Down);
        QCOMPARE(p.tones(2), Bytes(4, 0xFF));
        QCOMPARE(p.box().currentText(), QString("67.0"));
        QVERIFY(p.box().isVisible());
        press(Qt::Key_Down);
        QCOMPARE(p.box().currentText(), QString("69.3"));
        press(Qt::Key_Up);
        p.shownSelected("67.0");
        QCOMPARE(p.tones(2), Bytes(4, 0xFF));
        press(Qt::Key_Return);
        p.stored(2, {"", "67.0", 0x9E, 0x02});

        p.click(5, ColTxTone);
        typeKeys("88.5");
        const QScrollBar* scroll = p.grid().view()->verticalScrollBar();
        const int top = scroll->value();
        testsupport::turnWheel(&p.box());
        QVERIFY(scroll->value() > top);
        QVERIFY(p.box().isHidden());
        QCOMPARE(p.tones(5), (Bytes{0xFF, 0xFF, 0x9E, 0x02}));
        QCOMPARE(channels::chMem().CtdcsEditCol, ColTxTone);
        p.click(8, ColName);
        QCOMPARE(m().ChCtdcs[5][1], std::string("88.5"));
        QCOMPARE(p.tones(5), (Bytes{0xFF, 0xFF, 0x75, 0x03}));
        // The list opens on the tone shown too.
        p.click(3, ColRxTone);
        press(Qt::Key_F4);
        QTRY_VERIFY(p.box().view()->isVisible());
        QCOMPARE(p.box().view()->currentIndex().data().toString(), off);
        QVERIFY(p.errors.tags.empty());
    }

    // Tab and Shift+Tab leave a typed frequency for the cell beside it, as
    // on any other cell, also where Enter would lead on by itself.
    void tabLeavesATypedFrequencyForTheNextCell() {
        Program p(3);
        platform::Grid& grid = p.grid();
        const auto typed = [&](const char* keys, Qt::Key key) {
            typeKeys(keys);
            QVERIFY(grid.isEditing());
            press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QTRY_VERIFY(!grid.isEditing());
            QCOMPARE(QApplication::focusWidget(), grid.view());
        };
        p.click(6, ColRxFre);
        typed("435.0125", Qt::Key_Tab);
        QCOMPARE(grid.col(), ColTxFre);
        typed("436", Qt::Key_Tab);
        QCOMPARE(m().ChInfo[6][ColTxFre], 43600000);
        QCOMPARE(grid.col(), ColRxTone);
        press(Qt::Key_Left);
        typed("437", Qt::Key_Backtab);
        QCOMPARE(m().ChInfo[6][ColTxFre], 43700000);
        QCOMPARE(grid.col(), ColRxFre);
        QVERIFY(p.errors.tags.empty());
    }

    // Tab and Shift+Tab take the focus from the drop-down: the tone typed
    // is stored and shown at once, as Enter stores it, and the grid moves
    // on to the cell beside the tone cell. In the drop-down's open list
    // they take the item it shows instead, one down from the tone shown.
    void tabStoresTheToneAndMovesOn_data() { languages(); }
    void tabStoresTheToneAndMovesOn() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang, 9);
        const Bytes k670Both{0x9E, 0x02, 0x9E, 0x02};
        const struct {
            int ch, col;
            bool list;
            Qt::Key key;
            int next;
            Bytes tones;
        } rows[] = {
            {1, ColRxTone, false, Qt::Key_Tab, ColTxTone, k1365Both},
            {2, ColRxTone, false, Qt::Key_Backtab, ColTxFre, k1365Both},
            {3, ColTxTone, false, Qt::Key_Tab, ColTxTone + 1, {0xFF, 0xFF, 0x55, 0x05}},
            {4, ColTxTone, false, Qt::Key_Backtab, ColRxTone, {0xFF, 0xFF, 0x55, 0x05}},
            {6, ColRxTone, true, Qt::Key_Tab, ColTxTone, k670Both},
            {7, ColRxTone, true, Qt::Key_Backtab, ColTxFre, k670Both},
            {8, ColTxTone, true, Qt::Key_Tab, ColTxTone + 1, {0xFF, 0xFF, 0x9E, 0x02}},
            {9, ColTxTone, true, Qt::Key_Backtab, ColRxTone, {0xFF, 0xFF, 0x9E, 0x02}},
        };
        for (const auto& r : rows) {
            p.click(r.ch, r.col);
            typeKeys("136.5");
            const QString tone = r.list ? "67.0" : "136.5";
            if (r.list) {
                // The list opens on the tone stored, not on the one typed.
                press(Qt::Key_F4);
                QTRY_VERIFY(p.box().view()->isVisible());
                // The list's window is made the active one before its keys come.
                QCoreApplication::processEvents();
                press(Qt::Key_Down);
                QCOMPARE(p.box().view()->currentIndex().data().toString(), tone);
            }
            press(r.key, r.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(!p.box().view()->isVisible());
            QVERIFY(p.box().isHidden());
            QCOMPARE(QApplication::focusWidget(), p.grid().view());
            QCOMPARE(p.grid().row(), r.ch);
            QCOMPARE(p.grid().col(), r.next);
            QCOMPARE(channels::chMem().CtdcsEditCol, 0);
            QCOMPARE(p.shown(r.ch, ColRxTone), r.col == ColRxTone ? tone : off);
            QCOMPARE(p.shown(r.ch, ColTxTone), tone);
            QCOMPARE(m().ChCtdcs[r.ch][1], tone.toStdString());
            QCOMPARE(p.tones(r.ch), r.tones);
        }
        QVERIFY(p.errors.tags.empty());
    }

    // The row highlight a click put on the current row follows the current
    // cell moved by the arrows.
    void theRowHighlightFollowsTheArrows() {
        Program p(3);
        const QColor highlight(109, 213, 251);
        const auto highlighted = [&p, &highlight](int row) {
            for (int r = 1; r <= 6; ++r) QCOMPARE(p.grid().cellBackColor(r, ColName) == highlight, r == row);
        };
        p.click(3, ColRxTone);
        press(Qt::Key_Escape);
        highlighted(3);
        press(Qt::Key_Down);
        highlighted(4);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        highlighted(2);
        QVERIFY(p.errors.tags.empty());
    }

    // Run under xvfb-run with TAVORIN_SCREENSHOTS set: the drop-down as
    // a click on a tone cell of "None" opens it, saved for a look.
    void screenshot() {
        const QString dir = testsupport::askedScreenshotFolder();
        if (dir.isEmpty()) QSKIP("TAVORIN_SCREENSHOTS is not set");
        for (int lang : {1, 2, 3}) {
            Program p(lang);
            QVERIFY(QTest::qWaitForWindowExposed(p.main));
            p.click(2, ColRxTone);
            QVERIFY(testsupport::shownOnScreen(*p.main));
            testsupport::saveScreenshot(*p.main, dir, QString("toneBox_%1").arg(lang));
        }
    }
};

QTEST_MAIN(ToneBoxWindowTest)
#include "ToneBoxWindowTest.moc"
