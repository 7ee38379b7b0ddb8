// What the factory windows show and say, reached as a technician reaches
// them from a started program, at the size they open at.
#include "align/AccessCodes.h"
#include "align/ui/FieldWidgets.h"
#include "align/ui/frmAdjMode.h"
#include "align/ui/frmAdjMore.h"
#include "app/DataFile.h"
#include "app/FaceText.h"
#include "link/LinkState.h"
#include "platform/FileIo.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QtDialogs.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/LanguageRows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>

using namespace programtest;
using align::Control;
using align::ui::frmAdjMode;
using align::ui::frmAdjMore;
using flashtool::ui::frmPartFill;

namespace {

model::Image& image() {
    return model::IicDat();
}

// Scrolls the tab's panels with the wheel, as a user does, until `w` lies
// whole in their view.
void scrollIntoView(QWidget* w) {
    bringToFront(w);
    QScrollArea* area = nullptr;
    for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    QVERIFY(area);
    QWidget* view = area->viewport();
    auto seen = [&] { return view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size())); };
    for (int turns = 0; turns < 40 && !seen(); ++turns) testsupport::turnWheel(view);
    QVERIFY2(seen(), qPrintable(w->objectName()));
}

// The window of `w` made the active one, as a click on it makes it.
void activate(QWidget* w) {
    w->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
}

// A click on a cell of a grid, then keys typed into it and Return.
void typeIntoCell(platform::Grid& g, int row, int col, const QString& keys) {
    QTest::qWait(QApplication::doubleClickInterval() + 20); // not the second click of a double click
    activate(&g);
    g.showCell(row, col);
    QTest::mouseClick(g.container(), Qt::LeftButton, {}, g.cellRect(row, col).center());
    testsupport::typeKeys(keys);
    QVERIFY(g.isEditing());
    testsupport::press(Qt::Key_Return);
    QTRY_VERIFY(!g.isEditing());
}

} // namespace

class FactoryShownTest : public QObject {
    Q_OBJECT

  private slots:
    // After a default button the register's lists show the default's
    // fields, and a menu row what it stored: what a write sends.
    void theRegisterWindowShowsWhatAWriteSends() {
        StartedProgram program(3);
        frmAdjMode* adjMode = openAlignmentWindow(program);
        QVERIFY(adjMode);
        pressWithCode(adjMode->cmdAdjDevSql, align::codes::kAlignment);
        frmAdjMore* more = frmAdjMore::existing();
        QVERIFY(more && more->isVisible());
        pressWithCode(more->cmdRespDevSql, align::codes::kRespDevSql);

        // Register 34H: the lists as the tester left them, then the default.
        chooseEntry(more->list(Control::cboReg34_Dig_Gain, 0), QStringLiteral("20"));
        chooseEntry(more->list(Control::cboReg34_Agc_Thd, 0), QStringLiteral("10"));
        scrollIntoView(more->box(Control::chkReg34_Interval_Dr, 0));
        press(more->box(Control::chkReg34_Interval_Dr, 0));
        scrollIntoView(more->cmdReg34H_Def);
        press(more->cmdReg34H_Def);
        QCOMPARE(image()[0xE841], 0x86);
        QCOMPARE(image()[0xE842], 0x29);
        auto shown = [more](Control c) { return more->list(c, 0)->currentText(); };
        QCOMPARE(shown(Control::cboReg34_Over_Th_Sel), QStringLiteral("2"));
        QCOMPARE(shown(Control::cboReg34_Dig_Gain), QStringLiteral("12"));
        QCOMPARE(shown(Control::cboReg34_Agc_Thd), QStringLiteral("6"));
        QVERIFY(!more->box(Control::chkReg34_Interval_Dr, 0)->isChecked());
        QVERIFY(!more->box(Control::chkReg34_Tone_Step_Dr, 0)->isChecked());
        QVERIFY(more->box(Control::chkReg34_Limit_Sel, 0)->isChecked());

        // Register 65H: both widths read Weak 2, Strong 2 after its default.
        chooseEntry(more->list(Control::cboReg65H_Weak_Wide, 0), QStringLiteral("5"));
        chooseEntry(more->list(Control::cboReg65H_Strong_Narr, 0), QStringLiteral("7"));
        scrollIntoView(more->cmdReg65H_Def);
        press(more->cmdReg65H_Def);
        for (Control c : {Control::cboReg65H_Weak_Wide, Control::cboReg65H_Strong_Wide,
                          Control::cboReg65H_Weak_Narr, Control::cboReg65H_Strong_Narr})
            QCOMPARE(shown(c), QStringLiteral("2"));

        // A deviation's text box shows its bar's value; typing there stores
        // nothing, so it takes no keys.
        QLineEdit* deviation = more->fields->scrollText(Control::hscWideDev134174, 0);
        scrollIntoView(deviation);
        activate(deviation);
        QTest::mouseClick(deviation, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), deviation);
        testsupport::typeKeys(QStringLiteral("50"));
        QCOMPARE(deviation->text(), QString());

        // The menu grid: a row shows what it stored, "no item" here, whatever
        // was typed into it, in the item's column or another.
        testsupport::clickTab(*more->sstabAdjMore, 2);
        platform::Grid& menu = *more->vsfgGridMenu;
        typeIntoCell(menu, 2, 1, QStringLiteral("5"));
        typeIntoCell(menu, 3, 4, QStringLiteral("abc"));
        QCOMPARE(image()[0xEA81], 255);
        QCOMPARE(image()[0xEA82], 255);
        QCOMPARE(menu.displayText(2, 1), QString());
        QCOMPARE(menu.displayText(3, 4), QString());
        QVERIFY2(program.errors.tags.empty(), program.reported().c_str());
    }

    // A model without versions shows none, nor an earlier model's identity.
    void theFirmwareWindowShowsNoVersionBesideAModelWithout() {
        StartedProgram program(3, {}, {{"Soft", "ModelSelect", "101"}});
        frmAdjMode* adjMode = openAlignmentWindow(program);
        QVERIFY(adjMode);
        pressWithCode(adjMode->cmdSoft, std::string(align::codes::kAlignment) + align::codes::kSoftWord);
        flashtool::ui::frmFlashSoft* w = flashtool::ui::frmFlashSoft::existing();
        QVERIFY(w && w->isVisible());
        // 未知, an unassigned item and a model code without a name, each
        // after QM940 and its version 10.
        for (int other : {100, 50, 110}) {
            testsupport::pickFromList(*w->cboModelSelect, 101);
            QCOMPARE(w->cboSoftVer->currentText(), QStringLiteral("10"));
            QCOMPARE(w->txtSoftSpecial->text(), QStringLiteral("102C146865"));
            testsupport::pickFromList(*w->cboModelSelect, other);
            QCOMPARE(w->cboModelSelect->currentIndex(), other);
            QCOMPARE(w->cboSoftVer->count(), 0);
            QCOMPARE(w->cboSoftVer->currentText(), QString());
            QCOMPARE(w->txtSoftSpecial->text(), QString());
        }
        QVERIFY2(program.errors.tags.empty(), program.reported().c_str());
    }
};

QTEST_MAIN(FactoryShownTest)
#include "FactoryShownTest.moc"
