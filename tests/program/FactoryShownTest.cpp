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
using app::TextKey;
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
    activate(&g);
    g.showCell(row, col);
    QTest::mouseClick(g.container(), Qt::LeftButton, {}, g.cellRect(row, col).center());
    testsupport::typeKeys(keys);
    QVERIFY(g.isEditing());
    testsupport::press(Qt::Key_Return);
    QTRY_VERIFY(!g.isEditing());
}

// A click on a button as the window system delivers it: to the button's
// window, at the button's place, so that a modal window blocks it as it
// blocks the user's.
void clickThroughWindow(QAbstractButton* button) {
    QVERIFY(button->isVisible() && button->isEnabled());
    QWindow* window = button->window()->windowHandle();
    QVERIFY(window);
    QTest::mouseClick(window, Qt::LeftButton, {}, button->mapTo(button->window(), button->rect().center()));
}

QRect onScreen(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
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

    // The part fill refuses, in the interface language, what it would not
    // do as typed; its box opens beside the boxes it names, and only once.
    void thePartFillRefusesWhatItWouldNotDoAsTyped_data() { testsupport::languageRows(); }
    void thePartFillRefusesWhatItWouldNotDoAsTyped() {
        QFETCH(int, lang);
        StartedProgram program(lang);
        frmAdjMode* adjMode = openAlignmentWindow(program);
        QVERIFY(adjMode);
        flashtool::ui::frmMain* tool = openMemoryToolWindow(*adjMode);
        QVERIFY(tool);
        const model::Image before = image();
        const auto inRam = radiolink::linkState().InRamDat;

        frmPartFill* fill = openPartFill(*tool, "C810", "C800", "12");
        QVERIFY(fill);
        std::vector<std::string> expected;
        auto refused = [&](TextKey why) {
            press(fill->cmdFillData);
            expected.push_back(app::text(why, lang));
            QCOMPARE(program.dialogs.asked.size(), expected.size());
            QCOMPARE(program.dialogs.asked.back().text, expected.back());
        };
        refused(TextKey::ToolFillStartAboveEnd);
        retype(fill->txtEndAddr, QStringLiteral("C80F"));
        retype(fill->txtFillData, QStringLiteral("1FF"));
        refused(TextKey::ToolFillValueTooBig);
        retype(fill->txtFillData, QStringLiteral("300"));
        testsupport::pickFromList(*fill->cboFillData, flashtool::BaseDecimal);
        QCOMPARE(fill->cboFillData->currentText(), QStringLiteral("D"));
        refused(TextKey::ToolFillValueTooBig);
        press(fill->optGridFlashRam[1]);
        retype(fill->txtStartAddr, QStringLiteral("10"));
        retype(fill->txtEndAddr, QStringLiteral("20"));
        retype(fill->txtFillData, QStringLiteral("1"));
        refused(TextKey::ToolCellNotEditable);
        QVERIFY(image() == before);
        QVERIFY(radiolink::linkState().InRamDat == inRam);

        // The real box: beside the boxes it names, and alone, however often
        // the button is pressed while it is up. Both presses come as the
        // window system brings them; the first, which opens the box, shows
        // that they land on the button.
        platform::QtDialogs qt;
        platform::Host<platform::Dialogs>::Scoped real(qt);
        press(fill->optGridFlashRam[0]);
        retype(fill->txtStartAddr, QStringLiteral("C800"));
        retype(fill->txtEndAddr, QStringLiteral("C80F"));
        retype(fill->txtFillData, QStringLiteral("G1"));
        testsupport::pickFromList(*fill->cboFillData, flashtool::BaseHex);
        QString said;
        QRect box;
        int boxesAfterSecondPress = 0;
        auto boxesUp = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<QMessageBox*>(w) && w->isVisible();
            return n;
        };
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown) return;
            said = shown->text();
            box = shown->frameGeometry();
            QTimer::singleShot(0, [&] {
                boxesAfterSecondPress = boxesUp();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* up = qobject_cast<QMessageBox*>(w); up && up->isVisible()) up->done(0);
            });
            clickThroughWindow(fill->cmdFillData);
        });
        clickThroughWindow(fill->cmdFillData);
        QCOMPARE(said, QString::fromStdString(app::text(TextKey::ToolFillBadValue, lang)));
        QVERIFY(box.isValid());
        for (const QWidget* named :
             {static_cast<QWidget*>(fill->txtFillData), static_cast<QWidget*>(fill->cboFillData)})
            QVERIFY2(!box.intersects(onScreen(named)), qPrintable(named->objectName()));
        QVERIFY(fill->frameGeometry().contains(onScreen(fill->txtFillData)));
        QCOMPARE(boxesAfterSecondPress, 1);
        QCOMPARE(boxesUp(), 0);
        QVERIFY(image() == before);
        QVERIFY2(program.errors.tags.empty(), program.reported().c_str());
    }

    // A data file a byte too long is refused as one a byte too short is.
    void theAlignmentWindowRefusesAFileAByteLongerAsOneAByteShorter() {
        StartedProgram program(3);
        frmAdjMode* adjMode = openAlignmentWindow(program);
        QVERIFY(adjMode);
        const std::string good = program.home.file("good.Dat5i0");
        app::WriteDataFile(good, image());
        std::string bytes;
        QVERIFY(platform::readTextFile(good, bytes));
        QCOMPARE(bytes.size(), std::size_t{12800});
        program.home.write("short.Dat5i0", bytes.substr(0, 12799));
        program.home.write("long.Dat5i0", bytes + '\0');
        for (int a = 0xF800; a < 0xF833; ++a) image()[a] ^= 0x5A; // unlike the files
        const model::Image before = image();
        for (const char* name : {"short.Dat5i0", "long.Dat5i0"}) {
            program.dialogs.asked.clear();
            program.dialogs.files.push_back(program.home.file(name));
            press(adjMode->cmdReadDat);
            QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
            const std::string& told = program.dialogs.asked[0].text;
            const std::string size = std::string(name) == "short.Dat5i0" ? "12799" : "12801";
            QVERIFY2(told.rfind(app::text(83) + "\n\n", 0) == 0, told.c_str());
            QVERIFY2(told.find("the file holds " + size + " bytes; a data file holds 12800.") !=
                         std::string::npos,
                     told.c_str());
            QVERIFY(image() == before);
            QCOMPARE(adjMode->lblFileName->text(), QString());
        }
    }
};

QTEST_MAIN(FactoryShownTest)
#include "FactoryShownTest.moc"
