// The main window's commands as a user meets them in the whole program: the
// Save question of a language switch left with Escape or its close box ends
// the switch, in each language; and after every menu and toolbar command
// the keys go on in the channel grid, on its current cell, and after Save
// in the side grid where a cell was being typed.
#include "app/FaceText.h"
#include "channels/ChMem.h"
#include "link/ui/frmCommun.h"
#include "link/ui/frmToolCom.h"
#include "model/Model.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QtDialogs.h"
#include "shell/ShellTexts.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/frmAboutSoft.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/GridClicks.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/QuickClicks.h"

#include <QMessageBox>
#include <QTableView>

#include <map>

using namespace programtest;
using channels::ColRxFre;
using channels::ColTxFre;
using platform::AnswerCancel;
using platform::AnswerNo;
using platform::AnswerYes;

namespace {

model::ModelState& m() {
    return model::state();
}

// The program after its first start in a language, the channel grid in
// front; all its channels empty.
struct Started : StartedProgram {
    testsupport::ClickPause pause;
    explicit Started(int lang) : StartedProgram(lang) {
        // The start's last layout shows the channel window again.
        QCoreApplication::processEvents();
    }

    platform::Grid& grid() const { return *chMem->channelPage().vsfgGridCh; }

    void click(int row, int col) { testsupport::clickCell(grid(), row, col, pause); }
    // A receive frequency typed into the grid where the keys go.
    void typeFrequency(const QString& keys) {
        testsupport::typeKeys(keys);
        testsupport::press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([this] { return !grid().isEditing(); }));
    }
};

// A command of the main window as the user gives it, its dialogs answered.
using Command = std::function<void(Started&)>;

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> all = [] {
        std::map<QString, Command> c;
        auto escape = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
        auto saved = [](Started& p) { return p.home.file("Data/kept.LDat"); };
        c["Ctrl+S, No"] = [](Started& p) {
            p.dialogs.answers = {AnswerNo};
            testsupport::press(Qt::Key_S, Qt::ControlModifier);
        };
        c["Save button, Yes, Save As cancelled"] = [](Started& p) {
            p.dialogs.answers = {AnswerYes};
            click(*p.main, "FileSave");
        };
        c["File > Save, Yes, saved"] = [saved](Started& p) {
            p.dialogs.answers = {AnswerYes};
            p.dialogs.files = {saved(p)};
            choose(*p.main, "mnuFileSave");
            QCOMPARE(app::shell().CurFilePath, saved(p));
        };
        c["File > Save As, saved"] = [saved](Started& p) {
            p.dialogs.files = {saved(p)};
            choose(*p.main, "mnuFileSaveAs");
            QCOMPARE(app::shell().CurFilePath, saved(p));
        };
        c["File > New, Yes"] = [](Started& p) {
            p.dialogs.answers = {AnswerYes};
            choose(*p.main, "mnuFileNew");
        };
        c["New button, No"] = [](Started& p) { click(*p.main, "FileNew"); };
        c["File > Open, a file"] = [saved](Started& p) {
            app::WriteDataFile(saved(p), m().IicDat);
            p.dialogs.files = {saved(p)};
            choose(*p.main, "mnuFileOpen");
            QCOMPARE(app::shell().CurFilePath, saved(p));
        };
        c["Open button, cancelled"] = [](Started& p) { click(*p.main, "FileOpen"); };
        c["Program > Read"] = [escape](Started& p) {
            modal<radiolink::ui::frmCommun>([&] { choose(*p.main, "mnuReadFre"); }, escape);
        };
        c["Write button"] = [escape](Started& p) {
            modal<radiolink::ui::frmCommun>([&] { click(*p.main, "Write"); }, escape);
        };
        c["Port button"] = [](Started& p) {
            modal<radiolink::ui::frmToolCom>([&] { click(*p.main, "Com"); },
                                             [](radiolink::ui::frmToolCom& d) { press(d.cmdCancel); });
        };
        c["Help > About"] = [](Started& p) {
            modal<shell::frmAboutSoft>([&] { choose(*p.main, "mnuAboutSoft"); },
                                       [](shell::frmAboutSoft& d) { press(d.cmdOk); });
        };
        c["Help button, closed with Escape"] = [](Started& p) {
            click(*p.main, "Help");
            shell::HelpWindow* help = shell::HelpWindow::existing();
            QVERIFY(help && help->isVisible());
            QTest::keyClick(help, Qt::Key_Escape);
            QVERIFY(!help->isVisible());
        };
        c["Exit button, No"] = [](Started& p) {
            p.dialogs.answers = {AnswerNo};
            click(*p.main, "Exit");
            QVERIFY(p.main->isVisible());
        };
        c["Settings > Lock Face, twice"] = [](Started& p) {
            choose(*p.main, "mnuLockFace");
            choose(*p.main, "mnuLockFace");
        };
        c["Settings > Language, the one in use"] = [](Started& p) { choose(*p.main, "mnuLangSel2"); };
        c["Settings > Language, the question dismissed"] = [](Started& p) {
            p.dialogs.answers = {AnswerCancel};
            choose(*p.main, "mnuLangSel0");
            QCOMPARE(p.desktop.restarts, 0);
        };
        return c;
    }();
    return all;
}

} // namespace

class MainCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // Escape or the close box on the Save question ends the switch: nothing
    // stored, nothing restarted, the channels and the language as they were.
    void aDismissedLanguageQuestionKeepsTheProgram_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("closeBox");
        const char* const items[] = {"mnuLangSel2", "mnuLangSel0", "mnuLangSel1"}; // another language
        const char* const tags[] = {"chs", "cht", "eng"};
        for (int lang = 1; lang <= 3; ++lang)
            for (bool closeBox : {false, true})
                QTest::newRow(
                    qPrintable(QString("%1, %2").arg(tags[lang - 1], closeBox ? "close box" : "Escape")))
                    << lang << QString(items[lang - 1]) << closeBox;
    }
    void aDismissedLanguageQuestionKeepsTheProgram() {
        QFETCH(int, lang);
        QFETCH(QString, item);
        QFETCH(bool, closeBox);
        Started p(lang);
        platform::QtDialogs qt;
        platform::Host<platform::Dialogs>::Scoped real(qt);
        p.click(1, ColRxFre);
        p.typeFrequency("445.5");
        QCOMPARE(m().ChInfo[1][ColRxFre], 44550000);
        const std::string def = p.home.file("tavorin.def");
        const std::string settings = p.home.read("tavorin.def");

        // The question dismissed; any later box answered with its default.
        int boxes = 0;
        testsupport::BoxAnswerer watch([&](QMessageBox& box) {
            if (boxes++ > 0) {
                QAbstractButton* b = box.defaultButton() ? box.defaultButton() : box.buttons().value(0);
                if (b) QTest::mouseClick(b, Qt::LeftButton);
            } else if (closeBox) {
                box.close();
            } else {
                testsupport::press(Qt::Key_Escape);
            }
        });
        choose(*p.main, item.toLatin1().constData());
        QCOMPARE(watch.seen.size(), std::size_t(1));
        QCOMPARE(watch.seen[0].text, app::face(shell::kTextSaveQuestion));
        QCOMPARE(watch.seen[0].buttons.size(), 2); // Yes and No, no more
        QCOMPARE(p.desktop.restarts, 0);
        QCOMPARE(p.home.read("tavorin.def"), settings);
        QCOMPARE(app::shell().LangIndex, std::int16_t(lang));
        QCOMPARE(app::shell().NoExitAsk, std::int16_t(0));
        QVERIFY(p.main->isVisible());
        QVERIFY(p.main->action(QString("mnuLangSel%1").arg(lang - 1))->isChecked());
        QVERIFY(!p.main->action(item)->isChecked());
        QCOMPARE(m().ChInfo[1][ColRxFre], 44550000);
        QCOMPARE(p.grid().textMatrix(1, ColRxFre), QString("445.5"));
        QVERIFY(p.dialogs.fileRequests.empty());
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }

    // A cell clicked and its editor left with Escape, then the command: the
    // arrows move the current cell and a frequency typed is stored.
    void keysGoOnInTheGridAfterEachCommand_data() {
        QTest::addColumn<QString>("command");
        for (const auto& [name, run] : commands()) QTest::newRow(qPrintable(name)) << name;
    }
    void keysGoOnInTheGridAfterEachCommand() {
        QFETCH(QString, command);
        Started p(3);
        p.click(2, ColRxFre);
        QVERIFY(p.grid().isEditing());
        testsupport::press(Qt::Key_Escape);
        QVERIFY(!p.grid().isEditing());

        commands().at(command)(p);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
        // A window system gives the main window its activation back when a
        // dialog or the help closes; the offscreen platform leaves it to us.
        if (QApplication::activeWindow() != p.main) p.main->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == p.main; }));
        testsupport::press(Qt::Key_Right);
        QCOMPARE(p.grid().row(), 2);
        QCOMPARE(p.grid().col(), ColTxFre);
        testsupport::press(Qt::Key_Left);
        QCOMPARE(p.grid().col(), ColRxFre);
        p.typeFrequency("445.5");
        QCOMPARE(m().ChInfo[2][ColRxFre], 44550000);
        QCOMPARE(p.grid().textMatrix(2, ColRxFre), QString("445.5"));
    }

    // A side grid's cell typed and Save given before Return: the text is
    // stored, and the keys go on in that grid, not in the channel grid
    // behind another page.
    void keysGoOnInASideGridAfterSave_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::newRow("FM stations") << 2 << "vsfgGridRadio"
                                     << "98.1" << int(Qt::Key_Down) << "101.7" << 2 << 1 << "101.7";
        QTest::newRow("phone book") << 3 << "vsfgGridPhoneBook"
                                    << "123" << int(Qt::Key_Right) << "abc" << 1 << 2 << "ABC";
        QTest::newRow("two-tone") << 4 << "vsfgGridTwoTone_0"
                                  << "1000" << int(Qt::Key_Right) << "1.5" << 1 << 2 << "1.5";
    }
    void keysGoOnInASideGridAfterSave() {
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(QString, first);
        QFETCH(int, arrow);
        QFETCH(QString, next);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, shown);
        Started p(3);
        testsupport::clickTab(*p.chMem->sstabSetMode, page);
        auto* g = p.chMem->findChild<platform::Grid*>(grid);
        QVERIFY(g);
        testsupport::clickCell(*g, 1, 1, p.pause);
        if (g->isEditing()) testsupport::press(Qt::Key_Escape);
        testsupport::typeKeys(first);
        QVERIFY(g->isEditing());

        p.dialogs.answers = {AnswerNo};
        testsupport::press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!g->isEditing());
        QVERIFY2(g->textMatrix(1, 1).startsWith(first), qPrintable(g->textMatrix(1, 1)));
        QCOMPARE(QApplication::focusWidget(), g->view());

        testsupport::press(Qt::Key(arrow));
        testsupport::typeKeys(next);
        testsupport::press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        QVERIFY2(g->textMatrix(row, col).startsWith(shown), qPrintable(g->textMatrix(row, col)));
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }
};

QTEST_MAIN(MainCommandsTest)
#include "MainCommandsTest.moc"
