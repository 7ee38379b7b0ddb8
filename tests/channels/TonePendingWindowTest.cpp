// A tone typed into the channel grid's tone drop-down as a user leaves it
// in the program, in each language: every way of ending or breaking off
// leaves the grid showing what is stored, or the tone still pending, shown
// in its row as a commit will store it until Escape drops it or its channel
// goes; a Save stores exactly what the grid shows.
#include "channels/ChMem.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/frmChMem.h"
#include "tests/channels/ToneBoxFixture.h"

#include <QComboBox>
#include <QTableView>
#include <QtTest>

#include <iterator>

using namespace toneboxtest;

class TonePendingWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Every way the user ends or breaks off a typed tone leaves the grid
    // showing what is stored, or the tone still pending in its cell.
    void theGridShowsWhatIsStoredOrPending_data() { languages(); }
    void theGridShowsWhatIsStoredOrPending() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        enum class Ending { Enter, Tab, ShiftTab, ClickCell, ClickPage, MenuCommand, Wheel, Escape };
        const struct {
            Ending ending;
            bool stored, pending;
        } rows[] = {
            {Ending::Enter, true, false},     {Ending::Tab, true, false},
            {Ending::ShiftTab, true, false},  {Ending::ClickCell, true, false},
            {Ending::ClickPage, true, false}, {Ending::MenuCommand, true, false},
            {Ending::Wheel, false, true},     {Ending::Escape, false, false},
        };
        Program p(lang, 5 + static_cast<int>(std::size(rows)));
        int ch = 5;
        for (const auto& r : rows) {
            ++ch;
            p.click(ch, ColRxTone);
            typeKeys("136.5");
            switch (r.ending) {
            case Ending::Enter:
                press(Qt::Key_Return);
                break;
            case Ending::Tab:
                press(Qt::Key_Tab);
                break;
            case Ending::ShiftTab:
                press(Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Ending::ClickCell:
                p.click(ch, ColName);
                press(Qt::Key_Escape); // the name editor it opened
                break;
            case Ending::ClickPage:
                testsupport::clickTab(*p.chMem->sstabSetMode, 1);
                testsupport::clickTab(*p.chMem->sstabSetMode, 0);
                break;
            case Ending::MenuCommand:
                programtest::choose(*p.main, "mnuLockFace");
                programtest::choose(*p.main, "mnuLockFace");
                break;
            case Ending::Wheel:
                testsupport::turnWheel(&p.box());
                break;
            case Ending::Escape:
                press(Qt::Key_Escape);
                break;
            }
            QVERIFY(p.box().isHidden());
            QCOMPARE(p.shown(ch, ColRxTone), r.stored || r.pending ? QString("136.5") : off);
            QCOMPARE(p.shown(ch, ColTxTone), r.stored || r.pending ? QString("136.5") : off);
            QCOMPARE(m().ChCtdcs[ch][0], r.stored ? std::string("136.5") : off.toStdString());
            QCOMPARE(p.tones(ch), r.stored ? k1365Both : kNoTones);
            QCOMPARE(channels::chMem().CtdcsEditCol, r.pending ? ColRxTone : 0);
        }
        QVERIFY(p.errors.tags.empty());
    }

    // The wheel hides the drop-down with the tone typed pending: its cell
    // shows the tone a commit makes of it, in the notation or as the off
    // tone, and a Save stores exactly what the grid shows.
    void aPendingToneShowsAndSaveStoresIt_data() { languages(); }
    void aPendingToneShowsAndSaveStoresIt() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang, 7);
        const struct {
            int ch;
            const char* keys;
            QString shown;
            Bytes tones;
        } rows[] = {
            {2, "136.5", "136.5", k1365Both},
            {1, "100", "100.0", {0xE8, 0x03, 0xE8, 0x03}},
            {3, "300", "D300N", {0xC0, 0x28, 0xC0, 0x28}},
            {4, "d023n", off, kNoTones},
            {6, "50", off, kNoTones},
            {7, "D047i", "D047I", {0x27, 0xA8, 0x27, 0xA8}},
        };
        for (const auto& r : rows) {
            p.click(r.ch, ColRxTone);
            typeKeys(r.keys);
            testsupport::turnWheel(&p.box());
            QVERIFY(p.box().isHidden());
            QCOMPARE(channels::chMem().CtdcsEditCol, ColRxTone);
            QCOMPARE(p.shown(r.ch, ColRxTone), r.shown);
            // The transmit tone shows the copy the tone's commit makes.
            QCOMPARE(p.shown(r.ch, ColTxTone), r.shown);
            QCOMPARE(p.tones(r.ch), kNoTones);
            const model::Image saved = p.saved();
            QCOMPARE(p.tones(r.ch, saved), r.tones);
            QCOMPARE(p.shown(r.ch, ColRxTone), r.shown);
            QCOMPARE(p.shown(r.ch, ColTxTone), r.shown);
        }
        QVERIFY(p.errors.tags.empty());
    }

    // A tone typed into channel 5's receive tone and left pending by the
    // wheel shows in every cell of the row as a Save from the toolbar then
    // stores it: a text that is no tone shows the off tone in the transmit
    // cell too, not its 67.0. Escape on the grid drops a tone so left: the
    // row shows its tones again, and a Save stores none of it.
    void aToneLeftByTheWheelShowsInItsRowUntilSavedOrDropped_data() { languages(); }
    void aToneLeftByTheWheelShowsInItsRowUntilSavedOrDropped() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang);
        const auto leftByTheWheel = [&p](const char* keys, const QString& shown) {
            p.click(5, ColRxTone);
            typeKeys(keys);
            testsupport::turnWheel(&p.box());
            QVERIFY(p.box().isHidden());
            QCOMPARE(p.shown(5, ColRxTone), shown);
            QCOMPARE(p.shown(5, ColTxTone), shown);
        };
        leftByTheWheel("d023n", off);
        QCOMPARE(p.tones(5, p.saved()), kNoTones);
        QCOMPARE(p.shown(5, ColTxTone), off);

        leftByTheWheel("300", "D300N");
        QCOMPARE(QApplication::focusWidget(), p.grid().view());
        press(Qt::Key_Escape);
        QCOMPARE(channels::chMem().CtdcsEditCol, 0);
        QCOMPARE(p.shown(5, ColRxTone), off);
        QCOMPARE(p.shown(5, ColTxTone), off);
        QCOMPARE(p.tones(5, p.saved()), kNoTones);
        QVERIFY(p.errors.tags.empty());
    }

    // The drop-down completes nothing: a text that begins a list item
    // ("23" begins "233.6") is stored as the commit takes what was typed.
    void aTypedToneIsNotCompletedFromTheList_data() { languages(); }
    void aTypedToneIsNotCompletedFromTheList() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        const QByteArray offText = off.toUtf8();
        const Typed none{"", offText.constData(), 0xFF, 0xFF};
        Program p(lang);
        const struct {
            int ch;
            const char* keys;
        } rows[] = {{1, "23"}, {2, "7"}, {3, "25"}, {4, "d023n"}};
        for (const auto& r : rows) {
            p.click(r.ch, ColRxTone);
            typeKeys(r.keys);
            QCOMPARE(p.box().currentText(), QString(r.keys));
            press(Qt::Key_Return);
            p.stored(r.ch, none);
        }
        // Nor is a tone left pending changed to the list item it names
        // in another case: its cell shows the off tone it stores.
        p.click(1, ColRxTone);
        typeKeys("d023n");
        testsupport::turnWheel(&p.box());
        QCOMPARE(p.shown(1, ColRxTone), off);
        press(Qt::Key_F2); // stored before the drop-down opens again
        p.stored(1, none);
        QVERIFY(p.errors.tags.empty());
    }

    // A tone left pending goes with its cell: cleared by a receive
    // frequency that is no number, by transmit switched off, or deleted by
    // Delete Group Channel. The channel typed anew in its row with the
    // keyboard keeps the off tone, also once saved.
    void aPendingToneGoesWithItsChannel_data() { languages(); }
    void aPendingToneGoesWithItsChannel() {
        QFETCH(int, lang);
        QFETCH(QString, off);
        Program p(lang);
        const auto pending = [&p](int ch, int col) {
            p.click(ch, col);
            typeKeys("136.5");
            testsupport::turnWheel(&p.box());
            QCOMPARE(p.shown(ch, col), QString("136.5"));
        };
        // Typed into the current row's cell `col`, reached with the arrows.
        const auto typed = [&p](int col, const char* keys) {
            while (p.grid().col() > col) press(Qt::Key_Left);
            while (p.grid().col() < col) press(Qt::Key_Right);
            typeKeys(keys);
            press(Qt::Key_Return);
            QTRY_VERIFY(!p.grid().isEditing());
        };
        const auto dropped = [&p](int ch, int col) {
            QCOMPARE(p.shown(ch, col), QString());
            QCOMPARE(channels::chMem().CtdcsEditCol, 0);
        };

        const struct {
            int ch, toneCol, freCol;
            const char *cleared, *anew;
        } cleared[] = {{2, ColRxTone, ColRxFre, "x", "435"}, {3, ColTxTone, ColTxFre, "-", "436"}};
        for (const auto& c : cleared) {
            pending(c.ch, c.toneCol);
            typed(c.freCol, c.cleared);
            dropped(c.ch, c.toneCol);
            typed(c.freCol, c.anew);
            QCOMPARE(p.shown(c.ch, c.toneCol), off);
        }

        pending(4, ColRxTone);
        // No click stored a dropped tone.
        QCOMPARE(p.tones(2), kNoTones);
        QCOMPARE(p.tones(3), kNoTones);
        programtest::press(p.chMem->channelPage().cmdPc[1]);
        dropped(4, ColRxTone);
        for (int i = 0; i < 8 && QApplication::focusWidget() != p.grid().view(); ++i) press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.grid().view());
        QCOMPARE(p.grid().row(), 4);
        typed(ColRxFre, "437");
        QCOMPARE(p.shown(4, ColRxTone), off);
        const model::Image saved = p.saved();
        QCOMPARE(p.tones(4, saved), kNoTones);
        QCOMPARE(p.shown(4, ColRxTone), off);
        QVERIFY(p.errors.tags.empty());
    }
};

QTEST_MAIN(TonePendingWindowTest)
#include "TonePendingWindowTest.moc"
