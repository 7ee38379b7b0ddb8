// The first starts after installation, on the offscreen platform: the
// preparing run and its restart, the language taken from the locale or the
// settings, and a settings file that cannot store what the start decides.
#include "app/FaceText.h"
#include "app/Shell.h"
#include "platform/FileIo.h"
#include "shell/ShellTexts.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/Environment.h"

#include <QDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace app;
using namespace shell;

// Each case writes or withholds the settings file, sets LC_ALL, runs a start through the fixture
// and then reads back the stored keys, the counted restarts, the recorded dialogs and which
// windows exist. Together the cases pin down when a start is only the preparing run (it stores
// FirRun as 1, restarts once and opens nothing) and when it opens the main window. They also cover
// how the language index comes from the locale or from the stored Language value, and what the
// user is told when the file cannot be written.
class FirstStartTest : public QObject, shelltest::StartupFixture {
    Q_OBJECT

  private slots:
    // QtTest calls init before each test function and each of its data rows, so every case begins
    // from the fixture's setUp.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void firstStartAndLanguage_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("firRun");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("langIndex");
        // Settings holding only FirRun; each row fills in the value and the locale.
        const QString f1 = "[Setting]\nFirRun=%1\n";
        QTest::newRow("no settings file") << "<none>"
                                          << "zh_CN.UTF-8" << false << "1"
                                          << "<none>" << 0;
        QTest::newRow("FirRun missing") << "[Setting]\nLanguage=1\n"
                                        << "zh_CN" << false << "1"
                                        << "1" << 0;
        // Only this FirRun value, besides a missing file or key, gives the preparing run; the
        // other odd values below open the window like 1.
        QTest::newRow("FirRun 2") << f1.arg(2) << "zh_CN" << false << "1"
                                  << "<none>" << 0;
        // With FirRun 1 the language comes from the locale: zh_CN gives 1, zh_TW gives 2, and
        // every other locale in these rows gives 3.
        QTest::newRow("FirRun 1, locale 2052") << f1.arg(1) << "zh_CN.UTF-8" << true << "0"
                                               << "1" << 1;
        QTest::newRow("FirRun 1, locale 1028") << f1.arg(1) << "zh_TW.UTF-8" << true << "0"
                                               << "2" << 2;
        QTest::newRow("FirRun 1, locale 1033") << f1.arg(1) << "en_US.UTF-8" << true << "0"
                                               << "3" << 3;
        QTest::newRow("FirRun 1, locale 1041") << f1.arg(1) << "ja_JP.UTF-8" << true << "0"
                                               << "3" << 3;
        QTest::newRow("FirRun 1, locale 3076") << f1.arg(1) << "zh_HK.UTF-8" << true << "0"
                                               << "3" << 3;
        QTest::newRow("FirRun 1, locale 4100") << f1.arg(1) << "zh_SG.UTF-8" << true << "0"
                                               << "3" << 3;
        QTest::newRow("FirRun 5 counts as 1") << f1.arg(5) << "zh_CN" << true << "0"
                                              << "1" << 1;
        QTest::newRow("FirRun -1 counts as 1") << f1.arg(-1) << "zh_TW" << true << "0"
                                               << "2" << 2;
        // "100" is taken as 10, which still counts as 1 and opens the window.
        QTest::newRow("FirRun 100 reads as 10") << f1.arg(100) << "zh_TW" << true << "0"
                                                << "2" << 2;
        QTest::newRow("FirRun no number") << f1.arg("x") << "zh_TW" << true << "0"
                                          << "2" << 2;
        // FirRun 0 skips the locale, so Language alone decides the index and its stored text is
        // never rewritten.
        const QString f0 = "[Setting]\nFirRun=0\nLanguage=%1\n";
        QTest::newRow("Language 1") << f0.arg(1) << "en_US" << true << "0"
                                    << "1" << 1;
        QTest::newRow("Language 2") << f0.arg(2) << "zh_CN" << true << "0"
                                    << "2" << 2;
        QTest::newRow("Language 3, locale not consulted") << f0.arg(3) << "zh_CN" << true << "0"
                                                          << "3" << 3;
        // Out-of-range, empty or non-numeric values keep their stored text but give index 3.
        QTest::newRow("Language 4") << f0.arg(4) << "zh_CN" << true << "0"
                                    << "4" << 3;
        QTest::newRow("Language 0") << f0.arg(0) << "zh_CN" << true << "0"
                                    << "0" << 3;
        QTest::newRow("Language -1") << f0.arg(-1) << "zh_CN" << true << "0"
                                     << "-1" << 3;
        QTest::newRow("Language empty") << f0.arg("") << "zh_CN" << true << "0"
                                        << "" << 3;
        // A fractional value is rounded half to even: 2.5 gives 2, and 0.6 gives 1 below.
        QTest::newRow("Language 2.5 rounds half to even") << f0.arg("2.5") << "zh_CN" << true << "0"
                                                          << "2.5" << 2;
        QTest::newRow("Language 0.6 rounds") << f0.arg("0.6") << "zh_CN" << true << "0"
                                             << "0.6" << 1;
        QTest::newRow("Language no number") << f0.arg("en") << "zh_CN" << true << "0"
                                            << "en" << 3;
        // With FirRun 0 and no Language key the index is 2, though the zh_CN locale would give 1.
        QTest::newRow("Language missing") << "[Setting]\nFirRun=0\n"
                                          << "zh_CN" << true << "0"
                                          << "<none>" << 2;
    }
    void firstStartAndLanguage() {
        QFETCH(QString, content);
        QFETCH(QString, locale);
        QFETCH(bool, opens);
        QFETCH(QString, firRun);
        QFETCH(QString, language);
        QFETCH(int, langIndex);
        settings(content);
        // The locale must be set before start() because only a start with FirRun 1 reads it.
        testsupport::setEnv("LC_ALL", locale.toStdString());

        QCOMPARE(start(), opens);
        QCOMPARE(QString::fromStdString(stored("Setting", "FirRun")), firRun);
        QCOMPARE(QString::fromStdString(stored("Setting", "Language")), language);
        QVERIFY(!frmSplash::existing());
        QVERIFY(dialogs->asked.empty());
        mdifrmMain* main = mdifrmMain::existing();
        // A window-opening start never restarts; the preparing run restarts exactly once.
        QCOMPARE(restarts->count, opens ? 0 : 1);
        if (!opens) {
            // Nothing was loaded: no window, no other key written.
            QVERIFY(!main);
            // The preparing run writes only FirRun, so Soft/Update stays absent until a real start
            // writes "0".
            QCOMPARE(stored("Soft", "Update"), std::string("<none>"));
            return;
        }
        QVERIFY(main && main->isVisible());
        QCOMPARE(app::shell().LangIndex, std::int16_t(langIndex));
        QCOMPARE(main->windowTitle(), QString::fromStdString(app::text(kTextTitle)));
        // The three language menu entries map to indexes 1, 2 and 3 in order, and exactly the
        // current one is checked.
        QVERIFY(main->action(QStringLiteral("mnuLangSel0"))->isChecked() == (langIndex == 1));
        QVERIFY(main->action(QStringLiteral("mnuLangSel1"))->isChecked() == (langIndex == 2));
        QVERIFY(main->action(QStringLiteral("mnuLangSel2"))->isChecked() == (langIndex == 3));
        QCOMPARE(stored("Soft", "Update"), std::string("0"));
        QCOMPARE(main->size(), QSize(881, 639));
        QVERIFY(main->channelWindow() && main->channelWindow()->window()->isVisible());
    }

    // Three starts in one test: the preparing run, the first real start that takes zh_TW from the
    // locale, and a later start that keeps the stored index.
    void secondAndThirdRunsAfterInstallation() {
        testsupport::setEnv("LC_ALL", "zh_TW.UTF-8");
        QVERIFY(!start());
        QCOMPARE(stored("Setting", "FirRun"), std::string("1"));
        QCOMPARE(restarts->count, 1);
        QVERIFY(start());
        QCOMPARE(stored("Setting", "Language"), std::string("2"));
        // Destroying the window and resetting the shell state lets the next start() behave as a
        // new process would.
        mdifrmMain::destroyInstance();
        ResetShell();
        testsupport::setEnv("LC_ALL", "en_US.UTF-8"); // the third run never looks at the locale
        QVERIFY(start());
        // The third run keeps 2 from the file although the locale is now en_US.
        QCOMPARE(app::shell().LangIndex, std::int16_t(2));
        QCOMPARE(stored("Setting", "Language"), std::string("2"));
        QCOMPARE(restarts->count, 1);
    }

    // With no settings to speak of, the preparing run stores its state and
    // starts the program again, whose run is the first real start; when the
    // program cannot be started again, this run is.
    void preparingRunStartsTheProgramAgain_data() {
        QTest::addColumn<QByteArray>("content"); // "<none>": no file
        QTest::addColumn<bool>("restartWorks");
        // The explicit length keeps the embedded zero bytes, which a plain C-string constructor
        // would cut at the first one.
        const QByteArray garbage("\x00\xff\xfe\x01[Sett\x00ing\r\rFirRun\x7f=\x00\n\xc3", 24);
        QTest::newRow("no settings file") << QByteArray("<none>") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("unreadable bytes") << garbage << true;
        QTest::newRow("no restart: this run goes on") << QByteArray() << false;
    }
    void preparingRunStartsTheProgramAgain() {
        QFETCH(QByteArray, content);
        QFETCH(bool, restartWorks);
        testsupport::setEnv("LC_ALL", "zh_CN.UTF-8");
        if (content != "<none>") home->write("tavorin.def", content.toStdString());
        // With works false the restart fails and this same run has to go on as the first real
        // start.
        restarts->works = restartWorks;
        const bool started = StartProgram();
        QCOMPARE(restarts->count, 1);
        // A failed restart leaves FirRun at 0, because this run has already become the real start.
        QCOMPARE(stored("Setting", "FirRun"), std::string(restartWorks ? "1" : "0"));
        // What the file held stays as it was, the state added to it.
        if (content != "<none>") QVERIFY(home->read("tavorin.def").rfind(content.toStdString(), 0) == 0);
        QVERIFY(dialogs->asked.empty());
        // The run that opens the window touches no serial port of this machine.
        home->write("tavorin.def", home->read("tavorin.def") + ports());
        if (restartWorks) {
            QVERIFY(!started);
            QVERIFY(!mdifrmMain::existing());
            // The new run.
            ResetShell();
            QVERIFY(start());
        } else {
            QVERIFY(started);
            // The splash must go within 5 s, showing that this run carried on to the main window
            // by itself.
            QVERIFY(QTest::qWaitFor([] { return !frmSplash::existing(); }, 5000));
        }
        QCOMPARE(restarts->count, 1); // no second restart
        QVERIFY(mdifrmMain::existing() && mdifrmMain::existing()->isVisible());
        QCOMPARE(stored("Setting", "FirRun"), std::string("0"));
        // zh_CN gives Language 1 whichever run stored it.
        QCOMPARE(stored("Setting", "Language"), std::string("1"));
        QCOMPARE(app::shell().LangIndex, std::int16_t(1));
    }

    // A state that cannot be stored would make every run a preparing run:
    // the user is told why in the locale's language, and nothing restarts.
    void preparingRunThatCannotStoreItsStateEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only file") << "file";
        QTest::newRow("read-only folder") << "folder";
        QTest::newRow("a folder in its place") << "in its place";
    }
    void preparingRunThatCannotStoreItsStateEnds() {
        QFETCH(QString, how);
        testsupport::setEnv("LC_ALL", "zh_TW.UTF-8");
        const std::string file = home->file("tavorin.def");
        std::string reason;
        if (how == "file") {
            home->write("tavorin.def", "[Setting]\nLanguage=1\n");
            ::chmod(file.c_str(), 0444);
            reason = "檔案為唯讀：" + file;
        } else if (how == "folder") {
            ::chmod(home->path().c_str(), 0555);
            reason = "資料夾為唯讀：" + home->path();
        } else {
            ::mkdir(file.c_str(), 0755);
            reason = "這是資料夾，不是檔案：" + file;
        }
        // Two runs show the failure does not turn into a restart loop: each run fails again and
        // adds exactly one more dialog.
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(!start());
            QVERIFY(!mdifrmMain::existing());
            QCOMPARE(restarts->count, 0);
            QCOMPARE(dialogs->asked.size(), std::size_t(run));
            const auto& told = dialogs->asked.back();
            // The text joins the generic failure line and the specific reason with a newline, both
            // in language 2 whatever the file says.
            QCOMPARE(told.text, text(TextKey::StartFailed, 2) + "\n" + reason);
            QCOMPARE(told.title, text(TextKey::StartFailedTitle, 2));
            QCOMPARE(told.icon, platform::Icon::Critical);
            QCOMPARE(told.buttons, platform::Buttons::Ok);
            // The dialog's buttons are labelled in the locale's language too.
            QCOMPARE(dialogs->buttonLanguages.back(), 2);
        }
        if (how == "file") QCOMPARE(home->read("tavorin.def"), std::string("[Setting]\nLanguage=1\n"));
        ::chmod(home->path().c_str(), 0755);
    }

    // Neither the first real start's keys nor the grid layout the file lacks
    // can be stored: one notice, the refusal, which says the run lays the
    // grid out as shipped.
    void unwritableSettingsStartNormallyAndSaySoOnce() {
        testsupport::setEnv("LC_ALL", "zh_TW.UTF-8");
        // FirRun 1 makes this a first real start, which would store its keys and the grid layout.
        home->write("tavorin.def", "[Setting]\nFirRun=1\nEngFont=DejaVu Sans\n" + ports());
        const std::string before = home->read("tavorin.def");
        ::chmod(home->file("tavorin.def").c_str(), 0444);
        QVERIFY(start());
        QVERIFY(mdifrmMain::existing()->isVisible());
        QCOMPARE(app::shell().LangIndex, std::int16_t(2)); // the locale's, though it could not be stored
        QCOMPARE(dialogs->asked.size(), std::size_t(1));
        // A warning rather than the critical icon, since the program still opens.
        QCOMPARE(dialogs->asked[0].icon, platform::Icon::Exclamation);
        QCOMPARE(dialogs->asked[0].title, app::text(kTextNotice));
        // Both unstorable writes share this one notice: the refusal, the reason and the note on
        // the shipped layout.
        QCOMPARE(dialogs->asked[0].text, text(TextKey::SettingsRefused, 2) + "\n檔案為唯讀：" +
                                             home->file("tavorin.def") + "\n" +
                                             text(TextKey::SettingsLayoutShipped, 2));
        // The read-only file is left byte for byte as it was.
        QCOMPARE(home->read("tavorin.def"), before);
        QCOMPARE(restarts->count, 0);
    }

    // A settings write killed before its rename leaves its temporary file;
    // the next start removes it, also when it can write no setting (which
    // would remove it too).
    void strayOfAKilledSettingsWriteIsRemoved() {
        settings("[Setting]\nFirRun=0\nLanguage=3\n");
        const pid_t writer = ::fork();
        if (writer == 0) {
            // With the file size limit at 64 bytes, writing 4096 raises SIGXFSZ, which kills the
            // child mid-write; the zero core limit stops that kill from leaving a core file.
            const rlimit noCore{0, 0}, small{64, 64};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &small); // killed halfway through its temporary
            // _exit below keeps the forked child from running the test process's own exit
            // handlers.
            platform::writeFileAtomic(home->file("tavorin.def"), std::string(4096, 'x'));
            ::_exit(0);
        }
        ::waitpid(writer, nullptr, 0);
        ::chmod(home->file("tavorin.def").c_str(), 0444);
        auto strays = [this] {
            return QDir(QString::fromStdString(home->path()))
                .entryList({".tavorin-*"}, QDir::Files | QDir::Hidden);
        };
        // Exactly one hidden temporary must exist before the start for the test to mean anything.
        QCOMPARE(strays().size(), 1);
        QVERIFY(start());
        QCOMPARE(strays(), QStringList());
    }
};

// QTEST_MAIN supplies main, which builds the application object and runs every private slot in
// turn.
QTEST_MAIN(FirstStartTest)
#include "FirstStartTest.moc"
