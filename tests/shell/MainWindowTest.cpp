// The main window's menus, toolbar, status panels, exit, help, Save As and
// About box, on the offscreen platform.
#include "app/DataFile.h"
#include "app/FaceText.h"
#include "app/Reasons.h"
#include "app/Shell.h"
#include "link/Engine.h"
#include "link/LinkState.h"
#include "model/Model.h"
#include "platform/ui/QtDialogs.h"
#include "shell/ShellTexts.h"
#include "shell/SoftInit.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/frmAboutSoft.h"
#include "shell/ui/frmShowErr.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/shell/FileDialogTyping.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/shell/MenuClicks.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ChannelStandIn.h"
#include "tests/support/LanguageRows.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace app;
using namespace shell;
using platform::AnswerNo;
using platform::AnswerYes;
using shelltest::clickMenuItem;
using shelltest::kTypedChannel;
using shelltest::PendingEditChannels;
using testsupport::ChannelStandIn;

namespace {

// Captions the main window takes from the text table: control, entry.
const std::pair<const char*, int> kMenuCaptions[] = {
    {"mnuFile", 20},        {"mnuFileNew", 21},     {"mnuFileOpen", 22},     {"mnuFileSave", 23},
    {"mnuFileSaveAs", 24},  {"mnuPrintFile", 43},   {"mnuExit", 25},         {"mnuProgram", 26},
    {"mnuReadFre", 27},     {"mnuWriteFre", 28},    {"mnuReadWriteFre", 48}, {"mnuAddFre", 44},
    {"mnuTestMode", 40},    {"mnuTestFre", 41},     {"mnuBatchTestVal", 42}, {"mnuOption", 29},
    {"mnuModel", 39},       {"mnuFunc", 30},        {"mnuDtmf", 45},         {"mnuKeySet", 46},
    {"mnuMcuVer", 49},      {"mnuChLock", 47},      {"mnuSet", 31},          {"mnuLockFace", 58},
    {"mnuCommunicate", 32}, {"mnuLangSetting", 33}, {"mnuLangSel0", 34},     {"mnuLangSel1", 57},
    {"mnuLangSel2", 35},    {"mnuHelp", 36},        {"mnuHelpTopic", 37},    {"mnuAboutSoft", 38}};

// Toolbar position, key, caption entry.
struct Button {
    // Index as toolbarEntry() takes it, counted from 1; positions not listed in kButtons hold
    // separators.
    int position;
    // Key passed to button() and to tlbMdiFrmMain_ButtonClick, which matches it with its case.
    const char* key;
    // Text-table entry read through face() for the button's caption.
    int text;
};
// Nine buttons spread over positions 2 to 16, so positions 1, 3, 6, 9, 11, 13 and 15 are
// separators.
const Button kButtons[] = {{2, "FileNew", 0}, {4, "FileOpen", 1}, {5, "FileSave", 2},
                           {7, "Read", 3},    {8, "Write", 4},    {10, "Com", 5},
                           {12, "Print", 8},  {14, "Help", 6},    {16, "Exit", 7}};

// Counts the commits of a pending tone edit.
struct CountingChannel : ChannelStandIn {
    // Unlike PendingEditChannel it only counts and leaves the table alone, so the commands below
    // see the same data whether or not they commit.
    int commits = 0;
    void cboGridChCtdcs_LostFocus() override { ++commits; }
};

using testsupport::BoxAnswerer;
using Shown = BoxAnswerer::Shown;

// Lists the names of the visible items in order, with a separator as "-", so hidden items, which
// the user cannot reach, are left out.
QStringList visibleItems(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    return out;
}

// The page the help window shows, when it is shown.
QString helpShown() {
    HelpWindow* help = HelpWindow::existing();
    // Empty when no help window exists or it is hidden; otherwise the local path of the page it
    // shows, to compare with the file in the program folder.
    return help && help->isVisible() ? help->txtPage->source().toLocalFile() : QString();
}

} // namespace

// The read/write dialog of the main window's roads.
struct Roads : shell::LinkWindowsHost {
    // Hands each request for the read/write dialog to commun, which the test sets; write is false
    // for a read.
    void ShowCommunDialog(QWidget* owner, bool write) override { commun(owner, write); }
    std::function<void(QWidget*, bool)> commun;
    // Registered for as long as the Roads object lives, so one built on a test's stack stands in
    // for the dialog in that test only.
    platform::Host<shell::LinkWindowsHost>::Scoped registered{*this};
};

// Each slot runs between init() and cleanup(), so every test and data row starts from a fresh
// folder and a new English main window.
class MainWindowTest : public QObject, shelltest::MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void captionsComeFromTheTextTable_data() { testsupport::languageRows(); }
    // Each caption is checked to be non-empty before it is compared, so two empty strings cannot
    // pass as equal captions; the toolbar entry at each position must also be the action button()
    // finds by key.
    void captionsComeFromTheTextTable() {
        QFETCH(int, lang);
        language(lang);
        for (const auto& [name, entry] : kMenuCaptions) {
            QVERIFY2(!face(entry).isEmpty(), name);
            QCOMPARE(w->action(QString::fromLatin1(name))->text(), face(entry));
        }
        for (const Button& b : kButtons) {
            QAction* a = w->toolbarEntry(b.position);
            QCOMPARE(a, w->button(QString::fromLatin1(b.key)));
            QVERIFY(!face(b.text).isEmpty());
            QCOMPARE(a->text(), face(b.text));
        }
        QCOMPARE(w->windowTitle(), face(16));
        QCOMPARE(w->panelText(1), face(94));
        // Panel 2 shows the port, COM1 in every language; panel 3 joins the file label and the
        // current path.
        QCOMPARE(w->panelText(2), QStringLiteral("COM1"));
        QCOMPARE(w->panelText(3), face(85) + QString::fromStdString(app::shell().CurFilePath));
        // The English item carries its accelerator as "&English" in English and as "English(&E)"
        // otherwise.
        QCOMPARE(w->action("mnuLangSel2")->text(),
                 lang == 3 ? QStringLiteral("&English") : QStringLiteral("English(&E)"));
    }

    void onlyTheDesignedItemsCanBeReached() {
        // Only four menus are visible on the bar, and each menu's visible items and separators
        // must match exactly, so an item the design hides cannot be reached by mouse.
        QStringList bar;
        for (QAction* a : w->menuBar()->actions())
            if (a->isVisible()) bar << a->objectName();
        QCOMPARE(bar, (QStringList{"mnuFile", "mnuProgram", "mnuSet", "mnuHelp"}));
        QCOMPARE(visibleItems(w->menu("mnuFile")),
                 (QStringList{"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "-", "mnuExit"}));
        QCOMPARE(visibleItems(w->menu("mnuProgram")), (QStringList{"mnuReadFre", "mnuWriteFre"}));
        QCOMPARE(visibleItems(w->menu("mnuSet")),
                 (QStringList{"mnuCommunicate", "-", "mnuLockFace", "-", "mnuLangSetting"}));
        QCOMPARE(visibleItems(w->menu("mnuLangSetting")),
                 (QStringList{"mnuLangSel0", "mnuLangSel2", "mnuLangSel1"}));
        QCOMPARE(visibleItems(w->menu("mnuHelp")), (QStringList{"mnuHelpTopic", "-", "mnuAboutSoft"}));
        QCOMPARE(w->action("mnuHelpTopic")->shortcut(), QKeySequence("F1"));
        QCOMPARE(w->action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(w->action("mnuReadFre")->shortcut(), QKeySequence("Ctrl+R"));
        // mnuChLock is hidden yet keeps Ctrl+L; the key presses below show that a hidden item's
        // shortcut does not fire.
        QCOMPARE(w->action("mnuChLock")->shortcut(), QKeySequence("Ctrl+L"));

        // The shortcuts of hidden items do nothing.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QSignalSpy newFile(w->action("mnuFileNew"), &QAction::triggered);
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(newFile.count(), 1); // a visible item's shortcut works
        QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
        // Ctrl+L toggled nothing: the lock item is unchecked and the state is still ShowNo.
        QVERIFY(!w->action("mnuChLock")->isChecked());
        QCOMPARE(app::shell().FaceLockState, std::string("ShowNo"));
        // The shipped help is copied first so F1 opens the real page rather than the missing-file
        // notice.
        home->copyShipped("EngHelp.html");
        QTest::keyClick(w.get(), Qt::Key_F1); // the help item's key works
        QCOMPARE(helpShown(), QString::fromStdString(home->file("EngHelp.html")));
    }

    void toolbarDispatchesOnTheKey() {
        // Every position from 1 to 16 holds an entry, and it is a separator exactly where kButtons
        // names no button.
        for (int position = 1; position <= 16; ++position) {
            QAction* a = w->toolbarEntry(position);
            QVERIFY(a);
            bool isButton = false;
            for (const Button& b : kButtons) isButton |= b.position == position;
            QCOMPARE(a->isSeparator(), !isButton);
        }
        home->write("EngHelp.html", "help");
        // Print, the Help key in lower case and an empty key: none of them opens the help window
        // or raises a box, though the help file exists.
        w->tlbMdiFrmMain_ButtonClick("Print");
        w->tlbMdiFrmMain_ButtonClick("help"); // keys are matched with their case
        w->tlbMdiFrmMain_ButtonClick("");
        QVERIFY(!HelpWindow::existing());
        QVERIFY(dialogs->asked.empty());
        w->button("Help")->trigger();
        QCOMPARE(helpShown(), QString::fromStdString(home->file("EngHelp.html")));
        w->show();
        w->button("Exit")->trigger(); // answered No
        // Exit asks its one question and, answered No, keeps the window open.
        QCOMPARE(dialogs->asked.size(), std::size_t(1));
        QVERIFY(w->isVisible());
    }

    void exitAsksAndNoKeepsEverything() {
        w->show();
        // An error window is shown beside the main window to prove that the No answer leaves other
        // windows open too.
        frmShowErr::instance(*w).show();
        dialogs->answers = {AnswerNo};
        w->action("mnuExit")->trigger();
        QCOMPARE(dialogs->asked.size(), std::size_t(1));
        QCOMPARE(dialogs->asked[0].text, app::text(kTextExitQuestion));
        QCOMPARE(dialogs->asked[0].title, app::text(kTextNotice));
        QCOMPARE(dialogs->asked[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(dialogs->asked[0].icon, platform::Icon::Question);
        QVERIFY(w->isVisible());
        QVERIFY(frmShowErr::instance(*w).isVisible());
        QCOMPARE(app::shell().AppClosing, std::int16_t(0));
        // The answer is kept in ExitAnswer while AppClosing stays 0.
        QCOMPARE(app::shell().ExitAnswer, std::int16_t(AnswerNo));
    }

    void exitYesUnloadsEveryWindow() {
        w->show();
        w->touchChannelWindow();
        frmShowErr::instance(*w).show();
        dialogs->answers = {AnswerYes};
        // With Yes queued, close() succeeds, AppClosing becomes 1 and the error window is hidden
        // as well.
        QVERIFY(w->close());
        QCOMPARE(app::shell().AppClosing, std::int16_t(1));
        QVERIFY(!w->isVisible());
        QVERIFY(!frmShowErr::instance(*w).isVisible());
    }

    void noCloseAndNoLanguageSwitchWhileTheLinkRuns() {
        w->show();
        // ComBusy at -1 marks a running link. NoExitAsk at -1 would otherwise close without
        // asking, yet the close is still refused.
        radiolink::linkState().ComBusy = -1;
        app::shell().NoExitAsk = -1; // not even the close after a language change
        QVERIFY(!w->close());
        w->action("mnuLangSel0")->trigger();
        radiolink::linkState().ComBusy = 0;
        QVERIFY(w->isVisible());
        QCOMPARE(app::shell().AppClosing, std::int16_t(0));
        QCOMPARE(desktop->restarts, 0);
        QCOMPARE(app::shell().LangIndex, std::int16_t(3));
        QVERIFY(w->action("mnuLangSel2")->isChecked());
        QVERIFY(!w->action("mnuLangSel0")->isChecked());
        QCOMPARE(stored("Setting", "Language"), std::string("<none>"));
        // Both the refused close and the refused switch show the same OK box; the switch stores
        // nothing and leaves English checked.
        QCOMPARE(dialogs->asked.size(), std::size_t(2));
        for (const auto& asked : dialogs->asked) {
            QCOMPARE(asked.text, std::string("Communicating,wait a minute"));
            QCOMPARE(asked.buttons, platform::Buttons::Ok);
        }
        // With ComBusy back at 0 and NoExitAsk still -1, the close goes through without a
        // question.
        QVERIFY(w->close()); // once the link is done
    }

    void noCloseWhileAConnectWaitsOnThePortDialog() {
        w->show();
        app::shell().NoExitAsk = -1;
        {
            // A held LinkSession alone refuses the close, though ComBusy stays 0; once it leaves
            // scope the close succeeds.
            radiolink::LinkSession held(radiolink::linkState()); // ComBusy stays 0
            QVERIFY(!w->close());
        }
        QVERIFY(w->isVisible());
        QVERIFY(w->close());
    }

    void exitWithoutQuestionAfterALanguageChange() {
        w->show();
        // NoExitAsk at -1 skips the exit question entirely: no box is raised, and AppClosing is
        // set to 1.
        app::shell().NoExitAsk = -1;
        QVERIFY(w->close());
        QVERIFY(dialogs->asked.empty());
        QCOMPARE(app::shell().AppClosing, std::int16_t(1));
    }

    void commandsCommitAPendingToneEditOnlyBeforeTheyEncode() {
        struct Counting : shell::ChannelWindowHost {
            shell::ChannelWindowSlot* MakeChannelWindow() override { return ch = new CountingChannel; }
            CountingChannel* ch = nullptr;
        } counting;
        {
            // The counting host is registered only while the channel window is created, so the
            // window this test uses is a CountingChannel.
            platform::Host<shell::ChannelWindowHost>::Scoped registered(counting);
            w->touchChannelWindow();
        }
        CountingChannel* ch = counting.ch;
        std::vector<std::pair<int, int>> roads; // (read = 0 / write = 1) as the dialog saw them
        Roads dialog;
        dialog.commun = [&](QWidget* owner, bool write) {
            QCOMPARE(owner, w.get());
            QCOMPARE(radiolink::linkState().ComStop, std::int16_t(0));
            roads.push_back({write, ch->commits});
            radiolink::linkState().ComStop = -1;
        };
        // Commands in the order run, with the commit count after each: New, Open and Read leave it
        // at 0, then Save, Save As and Write each add one.
        struct Step {
            const char* item;
            int commits;      // after the command
            const char* text; // the question it asks, or nullptr
        } steps[] = {{"mnuFileNew", 0, "All data will be cleared,continue?"},
                     {"mnuFileOpen", 0, nullptr},
                     {"mnuReadFre", 0, nullptr},
                     {"mnuFileSave", 1, "TempData has changed,Do you want to save it now?"},
                     {"mnuFileSaveAs", 2, nullptr},
                     {"mnuWriteFre", 3, nullptr}};
        for (const Step& step : steps) {
            // asked is cleared per step so each step's box count covers only its own command.
            dialogs->asked.clear();
            w->action(step.item)->trigger();
            QCOMPARE(ch->commits, step.commits);
            QCOMPARE(dialogs->asked.size(), std::size_t(step.text ? 1 : 0));
            if (step.text) QCOMPARE(dialogs->asked[0].text, std::string(step.text));
        }
        // Open and Save As asked for a file, Save As for a .LDat one.
        QCOMPARE(dialogs->fileRequests.size(), std::size_t(2));
        QCOMPARE(dialogs->fileRequests[1].defaultExt, std::string("LDat"));
        // The read saw no commit and the write saw 3, so the write commits its edit before the
        // dialog opens, not after.
        QCOMPARE(roads, (std::vector<std::pair<int, int>>{{0, 0}, {1, 3}}));
        w->button("Write")->trigger();
        w->button("FileSave")->trigger();
        // The toolbar's Write and Save buttons commit as their menu items do, taking the count
        // from 3 to 5.
        QCOMPARE(ch->commits, 5);
    }

    void statusPanelsJoinWithoutBlank() {
        app::shell().CurFilePath = "/x/Data/a.LDat";
        w->ShowFilePanel();
        QCOMPARE(w->panelText(3), QStringLiteral("File Name:/x/Data/a.LDat"));
        w->PortRoad(); // no port dialog yet: the panel is written all the same
        QCOMPARE(w->panelText(2), QStringLiteral("COM1"));
    }

    void helpOpensTheFileOfTheLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("file");
        // Indexes 1, 2 and 3 choose their own help file; 0 and 7, outside that range, fall back to
        // the English file.
        QTest::newRow("1") << 1 << "ChsHelp.html";
        QTest::newRow("2") << 2 << "ChtHelp.html";
        QTest::newRow("3") << 3 << "EngHelp.html";
        QTest::newRow("0") << 0 << "EngHelp.html";
        QTest::newRow("7") << 7 << "EngHelp.html";
    }
    // From the Help menu and the toolbar, the shipped index of the language
    // in the program's own help window, never through the desktop.
    void helpOpensTheFileOfTheLanguage() {
        QFETCH(int, lang);
        QFETCH(QString, file);
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        const QString index = QString::fromStdString(home->file(file.toStdString()));
        w->Help(); // no file beside the program: the window says so
        QCOMPARE(helpShown(), index);
        // With no file, the window still shows the index path and names it in its text; once the
        // shipped file is copied, the page no longer contains the path.
        QVERIFY(HelpWindow::existing()->txtPage->toPlainText().contains(index));
        HelpWindow::existing()->close();
        home->copyShipped(file.toStdString());
        w->action("mnuHelpTopic")->trigger();
        QCOMPARE(helpShown(), index);
        QVERIFY(!HelpWindow::existing()->txtPage->toPlainText().contains(index));
        HelpWindow::existing()->close();
        w->button("Help")->trigger();
        QCOMPARE(helpShown(), index);
        // Help leaves LangIndex within 1 to 3, even for rows that started at 0 or 7.
        QVERIFY(app::shell().LangIndex >= 1 && app::shell().LangIndex <= 3);
        // No document went to the desktop and no box was raised: help stays inside the program's
        // own window.
        QVERIFY(desktop->opened.isEmpty());
        QVERIFY(dialogs->asked.empty());
    }

    // Save As asks before it replaces a file, also when the name was typed
    // without its extension; No goes back to the dialog.
    void saveAsAsksBeforeReplacing_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("buttons");
        // The rows cover a name typed with and without the .LDat extension, and the Yes/No button
        // texts Qt shows in each language.
        QTest::newRow("English, no extension") << 3 << "my radio file" << QStringList{"&Yes", "&No"};
        QTest::newRow("English, whole name") << 3 << "my radio file.LDat" << QStringList{"&Yes", "&No"};
        QTest::newRow("Traditional Chinese, no extension")
            << 2 << "my radio file" << QStringList{"是(&Y)", "否(&N)"};
        QTest::newRow("Simplified Chinese, no extension")
            << 1 << "my radio file" << QStringList{"是(&Y)", "否(&N)"};
    }
    void saveAsAsksBeforeReplacing() {
        QFETCH(int, lang);
        QFETCH(QString, typed);
        QFETCH(QStringList, buttons);
        platform::QtDialogs qt;
        platform::Host<platform::Dialogs>::Scoped real(qt);
        platform::installQtTranslations(lang);
        language(lang);
        PendingEditChannels channels;
        openWithPendingEdit(channels);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // An earlier file under the name to be typed makes Save As ask before replacing it.
        home->write("Data/my radio file.LDat", "the user's earlier file");
        const std::string path = home->file("Data/my radio file.LDat");

        // Counts the boxes, so the first answer is No and every later one is Yes.
        int answers = 0; // No first, then Yes
        BoxAnswerer answerer(BoxAnswerer::clicking(
            [&answers](const QMessageBox&) { return answers++ == 0 ? QMessageBox::No : QMessageBox::Yes; }));
        bool stillOpenAfterNo = false;
        // The timer fires once the modal file dialog's event loop runs, so the typing below
        // reaches the open dialog while clickMenuItem is still inside Save As.
        QTimer::singleShot(0, [&] {
            QLineEdit* name = shelltest::typeFileName(typed);
            QVERIFY(name);
            QTest::keyClick(name, Qt::Key_Return); // asked, answered No
            // After No, the file dialog must still be open and the earlier file's text unchanged.
            stillOpenAfterNo = name->window()->isVisible() &&
                               home->read("Data/my radio file.LDat") == "the user's earlier file";
            QTest::keyClick(name, Qt::Key_Return); // asked again, answered Yes
        });
        clickMenuItem(*w, {"mnuFile"}, "mnuFileSaveAs");
        QVERIFY(stillOpenAfterNo);
        QCOMPARE(answerer.seen.size(), std::size_t(2)); // once per Return, never twice for one
        for (const Shown& s : answerer.seen) {
            // The box names the whole file with its extension, even when only "my radio file" was
            // typed.
            QVERIFY2(s.text.contains("my radio file.LDat"), qPrintable(s.text));
            QCOMPARE(s.buttons, buttons);
        }
        // In the Chinese rows the box text must not carry the English "already exists" wording.
        if (lang != 3)
            QVERIFY2(!answerer.seen[0].text.contains("already exists"), qPrintable(answerer.seen[0].text));
        // Replaced by the data file, which carries the image.
        QCOMPARE(app::shell().CurFilePath, path);
        model::Image carried{};
        app::ReadDataFile(path, carried);
        QVERIFY(std::equal(std::begin(kTypedChannel), std::end(kTypedChannel), carried.begin() + 0xC800));
        // The name is completed to .LDat, so no file without the extension is written.
        QVERIFY(!platform::fileExists(home->file("Data/my radio file")));
    }

    void aboutBoxSpeaksTheLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("version");
        QTest::newRow("1") << 1 << "关于"
                           << "确定"
                           << "版本 1.0";
        QTest::newRow("2") << 2 << "關於"
                           << "確定"
                           << "版本 1.0";
        QTest::newRow("3") << 3 << "About"
                           << "OK"
                           << "Version 1.0";
        // Indexes 0 and 4 fall back to the English captions and version text.
        QTest::newRow("0") << 0 << "About"
                           << "OK"
                           << "Version 1.0";
        QTest::newRow("4") << 4 << "About"
                           << "OK"
                           << "Version 1.0";
    }
    void aboutBoxSpeaksTheLanguage() {
        QFETCH(int, lang);
        QFETCH(QString, caption);
        QFETCH(QString, ok);
        QFETCH(QString, version);
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        // The face font set here must reach the OK button; the label sizes are fixed at 9 and 9.75
        // points.
        app::shell().FaceFontName = "WenQuanYi Micro Hei";
        frmAboutSoft box;
        QCOMPARE(box.windowTitle(), caption);
        QCOMPARE(box.cmdOk->text(), ok);
        QCOMPARE(box.lblVersion->text(), version);
        QVERIFY(!box.lblRelease->text().isEmpty());
        QVERIFY(!box.lblRights->text().isEmpty());
        QCOMPARE(box.cmdOk->font().family(), QStringLiteral("WenQuanYi Micro Hei"));
        QCOMPARE(box.lblRights->font().pointSizeF(), 9.0);
        QCOMPARE(box.lblVersion->font().pointSizeF(), 9.75);
        // Building the box leaves LangIndex within 1 to 3, including the rows that began at 0 or
        // 4.
        QVERIFY(app::shell().LangIndex >= 1 && app::shell().LangIndex <= 3);
        QCOMPARE(box.size(), QSize(355, 131));
    }

    void aboutBoxIsModalAndClosesWithOk() {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A QPointer turns null when its widget is destroyed, so after the menu call it shows
        // whether OK deleted the box.
        QPointer<QWidget> seen;
        bool blocked = false;
        // Fires inside the About box's modal loop: it records the modal widget and whether the
        // main window is blocked, checks that OK has the focus, then clicks it.
        QTimer::singleShot(0, this, [&] {
            seen = QApplication::activeModalWidget();
            blocked = !w->isEnabled() || QApplication::activeModalWidget() != w.get();
            if (auto* box = qobject_cast<frmAboutSoft*>(seen.data())) {
                QVERIFY(box->cmdOk->hasFocus() || box->focusWidget() == box->cmdOk);
                QTest::mouseClick(box->cmdOk, Qt::LeftButton);
            }
        });
        w->action("mnuAboutSoft")->trigger();
        QVERIFY(seen.isNull()); // unloaded by OK
        // The main window was disabled, or was not the modal widget, while the box was open.
        QVERIFY(blocked);
    }
};

// Builds the application object and runs every private slot, each under init() and cleanup().
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
