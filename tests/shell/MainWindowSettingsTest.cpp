// The main window's Settings menu on the offscreen platform: the lock and
// the language switch, what they store and ask, and a settings file that
// refuses them.
#include "app/DataFile.h"
#include "app/FaceText.h"
#include "app/Reasons.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "model/Model.h"
#include "platform/FileIo.h"
#include "platform/IniFile.h"
#include "platform/ui/QtDialogs.h"
#include "shell/ShellTexts.h"
#include "shell/Startup.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/shell/MainWindowFixture.h"
#include "tests/shell/MenuClicks.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/ChannelStandIn.h"

#include <QMessageBox>
#include <QtTest>

#include <sys/stat.h>

using namespace app;
using namespace shell;
using platform::AnswerNo;
using platform::AnswerYes;
using shelltest::clickMenuItem;
using shelltest::kTypedChannel;
using shelltest::PendingEditChannel;
using shelltest::PendingEditChannels;
using testsupport::BoxAnswerer;
using testsupport::ChannelStandIn;

// Every slot runs between init() and cleanup(), so each test, and each row of a data-driven test,
// gets its own fresh start, scripted dialogs, counting desktop and English main window from
// MainWindowFixture.
class MainWindowSettingsTest : public QObject, shelltest::MainWindowFixture {
    Q_OBJECT

    ChannelStandIn& channel() { return dynamic_cast<ChannelStandIn&>(*w->touchChannelWindow()); }

  private slots:
    // Qt Test calls init() before each test function and before each data row, which rebuilds the
    // window and the settings folder so no stored setting leaks into the next case.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A single trigger toggles the lock; the second half mirrors the first, so the state, the
    // panel, the timer, the grid colours and the stored value must all return to their unlocked
    // forms.
    void lockOnAndOff() {
        ChannelStandIn& ch = channel();
        w->action("mnuLockFace")->trigger();
        QVERIFY(w->action("mnuLockFace")->isChecked());
        QVERIFY(w->action("mnuChLock")->isChecked());
        QCOMPARE(app::shell().FaceLockState, std::string("ShowLock"));
        QCOMPARE(w->panelText(1), face(116));
        QVERIFY(w->tmrChLockBlink.isActive());
        // Locked, the grid's selection colour equals its background, so a selected cell looks
        // unselected, and the frames are disabled; unlocked, the selection colour and the frames
        // come back.
        QCOMPARE(ch.selectionColor, ch.ChGridBackColor());
        QVERIFY(!ch.framesEnabled);
        QCOMPARE(stored("Setting", "ChannelLock"), std::string("ShowLock"));

        w->action("mnuLockFace")->trigger();
        QVERIFY(!w->action("mnuLockFace")->isChecked());
        QVERIFY(!w->action("mnuChLock")->isChecked());
        QCOMPARE(app::shell().FaceLockState, std::string("ShowNo"));
        QCOMPARE(w->panelText(1), face(94));
        QVERIFY(!w->tmrChLockBlink.isActive());
        QCOMPARE(ch.selectionColor, ch.ChGridSelColor());
        QVERIFY(ch.framesEnabled);
        QCOMPARE(stored("Setting", "ChannelLock"), std::string("ShowNo"));
        // The settings file is writable here, so neither write raises a box.
        QVERIFY(dialogs->asked.empty());
    }

    void lockNoticeBlinksAroundOtherTexts() {
        // While the lock is off neither timer writes the panel.
        w->setPanelText(1, face(94));
        w->tmrChLock_Timer();
        w->tmrChLockBlink_Timer();
        QCOMPARE(w->panelText(1), face(94));

        w->action("mnuLockFace")->trigger(); // BlinkCount stays at its phase 0
        QCOMPARE(app::shell().BlinkCount, std::int16_t(0));
        // From phase 0 the blink alternates: the first tick writes the lock notice face(116), the
        // second the Ready text face(94).
        w->tmrChLockBlink_Timer();
        QCOMPARE(w->panelText(1), face(116));
        w->tmrChLockBlink_Timer();
        QCOMPARE(w->panelText(1), face(94));
        // A text that is neither of the two, such as a progress message, is left alone, while an
        // empty panel is filled with the Ready text.
        w->setPanelText(1, QStringLiteral("Reading..."));
        w->tmrChLockBlink_Timer();
        QCOMPARE(w->panelText(1), QStringLiteral("Reading..."));
        w->setPanelText(1, QString());
        w->tmrChLockBlink_Timer();
        QCOMPARE(w->panelText(1), face(94));
        // The 30 s tick brings the notice back when the panel reads "Ready".
        w->tmrChLockBlink.stop();
        // The blink timer is stopped just before, so its running state afterwards shows that the
        // 30 s tick restarts it as well as writing the notice.
        w->tmrChLock_Timer();
        QCOMPARE(w->panelText(1), face(116));
        QVERIFY(w->tmrChLockBlink.isActive());
        QVERIFY(w->tmrChLock.isActive());
        // Intervals are in milliseconds: 30000 for the notice tick, 2000 for each blink step.
        QCOMPARE(w->tmrChLock.interval(), 30000);
        QCOMPARE(w->tmrChLockBlink.interval(), 2000);
    }

    void lockThatCannotBeStoredIsToldOnce() {
        // The file already says ShowNo and is then made read-only, so each of the three lock
        // writes below is refused.
        home->write("tavorin.def", "[Setting]\nChannelLock=ShowNo\n");
        ::chmod(SettingsFile().c_str(), 0444);
        // On, off, on: the running state ends at ShowLock, but only the first refusal is told, as
        // an exclamation box, and the file keeps ShowNo.
        w->action("mnuLockFace")->trigger();
        w->action("mnuLockFace")->trigger();
        w->action("mnuLockFace")->trigger();
        QCOMPARE(dialogs->asked.size(), std::size_t(1));
        QCOMPARE(dialogs->asked[0].icon, platform::Icon::Exclamation);
        QCOMPARE(app::shell().FaceLockState, std::string("ShowLock")); // the running program keeps it
        QCOMPARE(stored("Setting", "ChannelLock"), std::string("ShowNo"));
    }

    void choosingTheLanguageInUseDoesNothing() {
        language(3);
        w->action("mnuLangSel2")->trigger();
        QVERIFY(w->action("mnuLangSel2")->isChecked());
        QVERIFY(!w->action("mnuLangSel0")->isChecked());
        QVERIFY(dialogs->asked.empty());
        QCOMPARE(desktop->restarts, 0);
        QCOMPARE(stored("Setting", "Language"), std::string("<none>"));
    }

    void languageSwitchStoresRestartsAndCloses_data() {
        // Each row pairs an item with the index it stores: mnuLangSel0 stores 1, mnuLangSel1
        // stores 2, mnuLangSel2 stores 3. Each row starts from a different language, so the switch
        // is never a no-op.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("to");
        QTest::newRow("English to Simplified") << 3 << "mnuLangSel0" << 1;
        QTest::newRow("English to Traditional") << 3 << "mnuLangSel1" << 2;
        QTest::newRow("Simplified to English") << 1 << "mnuLangSel2" << 3;
    }
    void languageSwitchStoresRestartsAndCloses() {
        QFETCH(int, from);
        QFETCH(QString, item);
        QFETCH(int, to);
        language(from);
        w->show();
        w->action(item)->trigger(); // the Save question answered No
        // The new index is stored as its decimal text, e.g. "2" for the Traditional row.
        QCOMPARE(stored("Setting", "Language"), std::to_string(to));
        QCOMPARE(dialogs->asked.size(), std::size_t(2)); // no exit question
        QCOMPARE(dialogs->asked[0].text, app::text(kTextSaveQuestion));
        QCOMPARE(dialogs->asked[0].title, app::text(kTextNotice));
        QCOMPARE(dialogs->asked[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(dialogs->asked[0].icon, platform::Icon::Question);
        QCOMPARE(dialogs->asked[1].text,
                 std::string("Language has changed, you need to restart the software."));
        QCOMPARE(dialogs->asked[1].title, std::string("Message"));
        QCOMPARE(dialogs->asked[1].buttons, platform::Buttons::Ok);
        QCOMPARE(dialogs->asked[1].icon, platform::Icon::Question);
        // The question speaks the running language, the notice English.
        QCOMPARE(dialogs->buttonLanguages, (std::vector<int>{0, 3}));
        // There is one restart request, and NoExitAsk at -1 then lets the window close without the
        // exit question, which is why it is hidden and only two boxes were asked.
        QCOMPARE(desktop->restarts, 1);
        QCOMPARE(app::shell().LangIndex, std::int16_t(to));
        QCOMPARE(app::shell().NoExitAsk, std::int16_t(-1));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), face(16)); // the running table keeps its language
    }

    void failedRestartKeepsTheProgramOpen() {
        // With the restart refused the program stays open: NoExitAsk goes back to 0 and the window
        // stays visible. The stored language and the checked item already name Simplified Chinese,
        // index 1.
        desktop->restartWorks = false;
        w->show();
        w->action("mnuLangSel0")->trigger();
        QCOMPARE(desktop->restarts, 1);
        QCOMPARE(dialogs->asked.size(), std::size_t(3)); // the Save question, the notice, the failure
        // The failure speaks the new language, title and button alike.
        QCOMPARE(dialogs->asked[2].text, app::text(TextKey::RestartFailed, 1));
        // The failure's title is the Simplified Chinese one and its button is recorded with
        // language 1, the language just chosen, not the English of the window.
        QCOMPARE(dialogs->asked[2].title, std::string("提示"));
        QCOMPARE(dialogs->buttonLanguages[2], 1);
        QVERIFY(w->isVisible());
        QCOMPARE(app::shell().NoExitAsk, std::int16_t(0));
        QCOMPARE(stored("Setting", "Language"), std::string("1")); // taken at the next start
        QVERIFY(w->action("mnuLangSel0")->isChecked());
    }

    // A refusal told in English at start-up is not told again by a switch
    // to Traditional Chinese: the switch says only that the language stays,
    // in English, as the window speaks.
    void languageThatCannotBeStoredSwitchesNothing() {
        // A read-only file that already holds Language=3 refuses every write from here on,
        // starting with the one start-up makes.
        home->write("tavorin.def", "[Setting]\nLanguage=3\n");
        ::chmod(SettingsFile().c_str(), 0444);
        ResetAutoUpdate(app::shell()); // start-up's write, refused
        TellRefusedSettingsOnce(app::shell());
        // Start-up's refusal is told once, in English, with the reason and the read-only file's
        // path appended to the text.
        QCOMPARE(dialogs->asked.size(), std::size_t(1));
        const std::string readOnly = home->file("tavorin.def");
        QCOMPARE(dialogs->asked[0].text,
                 text(TextKey::SettingsRefused, 3) + "\nThe file is read-only: " + readOnly);
        QCOMPARE(dialogs->asked[0].title, std::string("Notice"));
        QCOMPARE(dialogs->buttonLanguages[0], 3);

        w->show();
        w->action("mnuLangSel1")->trigger(); // the Save question answered No
        // The refused Language write stops the switch before the restart: the third box, after the
        // Save question, is the exclamation that the language stays, and neither LangIndex nor the
        // checked item moves.
        QCOMPARE(desktop->restarts, 0);
        QCOMPARE(dialogs->asked.size(), std::size_t(3));
        QCOMPARE(dialogs->asked[2].icon, platform::Icon::Exclamation);
        QCOMPARE(dialogs->asked[2].text, text(TextKey::LanguageNotStored, 3));
        QCOMPARE(dialogs->asked[2].title, std::string("Notice"));
        QCOMPARE(dialogs->buttonLanguages[2], 3);
        QCOMPARE(app::shell().LangIndex, std::int16_t(3));
        QVERIFY(w->action("mnuLangSel2")->isChecked());
        QVERIFY(!w->action("mnuLangSel1")->isChecked());
        QVERIFY(w->isVisible());
    }

    // Before anything is stored the user may save what the window holds:
    // No goes on, Yes saves first (the pending edit committed), and a save
    // that is cancelled or fails ends the switch with nothing changed.
    void languageSwitchOffersToSaveFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen"); // the Save dialog's answer; empty: cancelled
        QTest::addColumn<bool>("switches");
        // The rows cover four outcomes: No skips the save, Yes with a usable name saves, Yes with
        // no name queued cancels, and Yes into a folder that does not exist fails.
        QTest::newRow("No") << int(AnswerNo) << "" << true;
        QTest::newRow("Yes, saved") << int(AnswerYes) << "Data/before switch.LDat" << true;
        QTest::newRow("Yes, Save As cancelled") << int(AnswerYes) << "" << false;
        QTest::newRow("Yes, the save fails") << int(AnswerYes) << "no such folder/x.LDat" << false;
    }
    void languageSwitchOffersToSaveFirst() {
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, switches);
        PendingEditChannels channels;
        PendingEditChannel& ch = openWithPendingEdit(channels);
        // The image and the current path are copied before the switch, so the test can check that
        // a failed or cancelled save leaves both untouched.
        const model::Image image = model::state().IicDat;
        const std::string file = chosen.isEmpty() ? std::string() : home->file(chosen.toStdString());
        const std::string current = app::shell().CurFilePath;
        dialogs->answers = {answer};
        // Only a non-empty name is queued for the Save dialog; with none queued the dialog returns
        // nothing, which counts as a cancel.
        if (!file.empty()) dialogs->files.push_back(file);

        w->action("mnuLangSel0")->trigger();
        // The pending edit is committed exactly once in every row, whatever the answer.
        QCOMPARE(ch.commits, 1);
        QCOMPARE(dialogs->asked[0].text, app::text(kTextSaveQuestion));
        QCOMPARE(dialogs->asked[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(dialogs->fileRequests.size(), std::size_t(answer == AnswerYes ? 1 : 0));
        const bool saved = switches && answer == AnswerYes;
        if (saved) {
            // The file holds the edit the commit put into the table.
            model::Image carried{};
            app::ReadDataFile(file, carried);
            // The four bytes the commit put into the table, 435.12500 MHz as kTypedChannel holds
            // them, must appear in the saved file at offset 0xC800.
            QVERIFY(std::equal(std::begin(kTypedChannel), std::end(kTypedChannel), carried.begin() + 0xC800));
            QCOMPARE(app::shell().CurFilePath, file);
        }
        if (switches) {
            QCOMPARE(stored("Setting", "Language"), std::string("1"));
            QCOMPARE(desktop->restarts, 1);
            QVERIFY(!w->isVisible());
            QCOMPARE(dialogs->asked.back().text,
                     std::string("Language has changed, you need to restart the software."));
            return;
        }
        // Nothing stored, no restart; the image, the current file, the window as they were.
        QCOMPARE(stored("Setting", "Language"), std::string("<none>"));
        QCOMPARE(desktop->restarts, 0);
        QCOMPARE(app::shell().NoExitAsk, std::int16_t(0));
        QCOMPARE(app::shell().LangIndex, std::int16_t(3));
        QVERIFY(w->isVisible());
        QVERIFY(w->action("mnuLangSel2")->isChecked());
        QVERIFY(!w->action("mnuLangSel0")->isChecked());
        // The failed or cancelled save leaves IicDat equal to the copy taken before the switch,
        // the current file unchanged and panel 3 still naming it.
        QVERIFY(model::state().IicDat == image);
        QCOMPARE(app::shell().CurFilePath, current);
        QCOMPARE(w->panelText(3), face(85) + QString::fromStdString(current));
        QCOMPARE(w->windowTitle().left(face(16).size()), face(16));
        // A cancel tells nothing beyond the question; a failed write adds a critical box whose
        // text starts with the write-failed text, and no file is left behind.
        if (file.empty()) {
            QCOMPARE(dialogs->asked.size(), std::size_t(1)); // the question only
        } else {
            QCOMPARE(dialogs->asked.size(), std::size_t(2));
            QCOMPARE(dialogs->asked[1].icon, platform::Icon::Critical);
            QVERIFY(dialogs->asked[1].text.rfind(app::text(kTextWriteFailed), 0) == 0);
            QVERIFY(!platform::fileExists(file));
        }
        // Once saved, the same switch goes through.
        dialogs->answers = {AnswerNo};
        // Answered No, this second switch skips the save and reaches the restart, so the failed or
        // cancelled save left nothing that blocks it.
        w->action("mnuLangSel0")->trigger();
        QCOMPARE(desktop->restarts, 1);
    }

    // The notice is English in every language, and so is its button: Qt's
    // own texts speak the running language, the Save question with them.
    void languageNoticeButtonSpeaksTheNoticesLanguage_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("questionButtons");
        QTest::newRow("Simplified Chinese to English") << 1 << QStringList{"mnuSet", "mnuLangSetting"}
                                                       << "mnuLangSel2" << QStringList{"是(&Y)", "否(&N)"};
        QTest::newRow("Traditional Chinese to Simplified")
            << 2 << QStringList{"mnuSet", "mnuLangSetting"} << "mnuLangSel0"
            << QStringList{"是(&Y)", "否(&N)"};
        QTest::newRow("English to Traditional Chinese")
            << 3 << QStringList{"mnuSet", "mnuLangSetting"} << "mnuLangSel1" << QStringList{"&Yes", "&No"};
    }
    void languageNoticeButtonSpeaksTheNoticesLanguage() {
        QFETCH(int, from);
        QFETCH(QStringList, menus);
        QFETCH(QString, item);
        QFETCH(QStringList, questionButtons);
        // Real Qt message boxes replace the scripted dialogs for this test, with Qt's own texts
        // translated for the starting language.
        platform::QtDialogs qt;
        platform::Host<platform::Dialogs>::Scoped real(qt);
        platform::installQtTranslations(from);
        language(from);
        w->resize(881, 639);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The Save question is the only box with a No button, so it is answered No and the notice
        // is closed with OK.
        BoxAnswerer answerer(BoxAnswerer::clicking([](const QMessageBox& box) {
            return box.button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        }));
        clickMenuItem(*w, menus, item);
        // The successful restart closes the window; waiting for that lets both boxes be shown and
        // answered through the event loop.
        QVERIFY(QTest::qWaitFor([&] { return !w->isVisible(); }));
        QCOMPARE(answerer.seen.size(), std::size_t(2));
        QCOMPARE(answerer.seen[0].text, face(82));
        // The question's buttons follow Qt's translation for the starting language, while the
        // notice's single button stays "OK" in every row.
        QCOMPARE(answerer.seen[0].buttons, questionButtons);
        QCOMPARE(answerer.seen[1].text,
                 QStringLiteral("Language has changed, you need to restart the software."));
        QCOMPARE(answerer.seen[1].buttons, QStringList{"OK"});
        QCOMPARE(desktop->restarts, 1);
    }
};

// Builds the application object and runs every private slot, each under init() and cleanup().
QTEST_MAIN(MainWindowSettingsTest)
#include "MainWindowSettingsTest.moc"
