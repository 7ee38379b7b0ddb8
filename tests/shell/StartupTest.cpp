// A start with its settings in place, from the splash to the sized main
// window, on the offscreen platform: the port of the run, the program-wide
// tables, what it takes from the settings and the default image, the
// window's size and place, and the splash.
#include "app/DataFile.h"
#include "app/FaceText.h"
#include "app/Shell.h"
#include "charcode/HanZi.h"
#include "link/LinkState.h"
#include "model/Model.h"
#include "platform/PseudoTerminal.h"
#include "platform/ui/QtDialogs.h"
#include "shell/FileCommands.h"
#include "shell/ShellTexts.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/shell/StartupFixture.h"
#include "tests/support/ChannelStandIn.h"

#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace app;
using namespace shell;

namespace {

// The splash as it is shown.
struct SplashShown : QObject {
    // Counts Show events of frmSplash only; each test that installs this filter expects exactly
    // one show per start.
    int shows = 0;
    QString title;
    Qt::WindowFlags flags;
    int interval = 0;
    QSize picture;
    QImage image;
    // Installed on qApp, so it sees every object's events; the dynamic_cast picks out the splash.
    // It copies what the splash shows at the moment it shows, before its timer can close it, and
    // returns false so the event still reaches the splash.
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* splash = dynamic_cast<frmSplash*>(o);
        if (e->type() == QEvent::Show && splash) {
            ++shows;
            title = splash->windowTitle();
            flags = splash->windowFlags();
            interval = splash->tmrSoftInit.interval();
            picture = splash->imgSplash->pixmap().size();
            // Converted to RGB32 so that it compares pixel by pixel with a file picture converted
            // to the same format, as in splashShowsOurPictureAndQtSpeaksTheLanguage.
            image = splash->imgSplash->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        }
        return false;
    }
};

} // namespace

// QObject comes first so moc can handle the class; the fixture is inherited privately and only
// supplies setUp, tearDown and the settings helpers.
class StartupTest : public QObject, shelltest::StartupFixture {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void portOfTheRun_data() {
        QTest::addColumn<int>("settingCom");
        QTest::addColumn<int>("configCom");
        // 0 maps no port to the pseudo terminal: the map key 0 lies outside ports 1 to 16, so
        // every port points at a missing device.
        QTest::addColumn<int>("ptyPort"); // the one port that opens
        QTest::addColumn<int>("used");
        QTest::newRow("[Config] COM opens") << 3 << 1 << 1 << 1;
        // The [Config] port 1 leads to no device, so the run takes port 5, the only one that
        // opens.
        QTest::newRow("[Config] COM fails: the first that opens") << 3 << 1 << 5 << 5;
        // "x" is not a number; with no usable [Config] port the run takes the first port that
        // opens, here 7.
        QTest::newRow("[Config] COM no number") << 2 << 0 << 7 << 7;
        // No port opens, so the [Config] port 4 stays the port of the run.
        QTest::newRow("none opens: the stored port stays") << 3 << 4 << 0 << 4;
    }
    void portOfTheRun() {
        QFETCH(int, settingCom);
        QFETCH(int, configCom);
        QFETCH(int, ptyPort);
        QFETCH(int, used);
        platform::PseudoTerminal pty;
        const QString config = configCom ? QString::number(configCom) : QStringLiteral("x");
        settings(QString("[Setting]\nFirRun=0\nLanguage=3\nCOM=%1\n[Config]\nCOM=%2\n")
                     .arg(settingCom)
                     .arg(config),
                 {{ptyPort, pty.devicePath()}});
        QVERIFY(start());
        const radiolink::LinkState& link = radiolink::linkState();
        QCOMPARE(int(link.ComPortNo), used);
        // Only the [Setting] COM port's state is checked: 1 when the pseudo terminal sits on it,
        // else -1. In the first row, port 3 is not port 1, so -1 is expected.
        QCOMPARE(link.ComPortState[settingCom], std::int16_t(settingCom == ptyPort ? 1 : -1)); // probed
        QCOMPARE(link.ComBpsIndex, std::int16_t(6));
        QCOMPARE(link.ComBpsText, std::string("9600"));
        QCOMPARE(mdifrmMain::instance().panelText(2), QStringLiteral("COM%1").arg(used));
        // [Config] COM is rewritten only when some port opened that differs from it. Row 3 stores
        // "7" in place of "x"; row 4 keeps "4"; row 1 keeps "1".
        QCOMPARE(stored("Config", "COM"),
                 ptyPort && ptyPort != configCom ? std::to_string(ptyPort) : config.toStdString());
    }

    void programWideTablesAreBuilt_data() {
        QTest::addColumn<QString>("volumeMode");
        QTest::addColumn<int>("expected");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        // A value that is not a number is read as 0, like "0".
        QTest::newRow("no number") << "x" << 0;
    }
    void programWideTablesAreBuilt() {
        QFETCH(QString, volumeMode);
        QFETCH(int, expected);
        // The table is filled with 0x12 beforehand, so finding every byte at 0xFF later shows that
        // the start rebuilt it.
        model::state().NewRdWrCode.fill(0x12);
        // Update=1 is stored so that the check on [Soft] Update can show the start writes it back
        // as "0".
        settings("[Setting]\nFirRun=0\nLanguage=1\nVolumeMode=" + volumeMode + "\n[Soft]\nUpdate=1\n");
        QVERIFY(start());
        const model::ModelState& m = model::state();
        QCOMPARE(m.VolumeMode, std::int16_t(expected));
        for (std::uint8_t b : m.NewRdWrCode) QCOMPARE(b, std::uint8_t(0xFF));
        QCOMPARE(m.ValidCharTbl[10], std::string("A"));
        QVERIFY(m.VolumeTbl[10] != 0);
        QCOMPARE(charcode::HanZiEntry(charcode::HanZiTbl(), 21901), std::string("\u9FA5"));
        QCOMPARE(stored("Soft", "Update"), std::string("0"));
        QCOMPARE(app::shell().EndItemMark, std::string("*EndOfThisItem*"));
        QCOMPARE(app::shell().Band1Color, std::string("16711680"));
        QCOMPARE(app::shell().OtherBandColor, std::string("16576"));
    }

    void emptyCellColourIsAColourNumber_data() {
        QTest::addColumn<QString>("content"); // the DefColor line
        QTest::addColumn<QString>("colour");
        // In every row without a whole number (missing, empty, a word or a fraction), the stored
        // colour is "0". "1.5" is not cut down to 1.
        QTest::newRow("white") << "DefColor=16777215\n"
                               << "16777215";
        QTest::newRow("missing") << ""
                                 << "0";
        QTest::newRow("empty") << "DefColor=\n"
                               << "0";
        QTest::newRow("no number") << "DefColor=white\n"
                                   << "0";
        QTest::newRow("fraction") << "DefColor=1.5\n"
                                  << "0";
    }
    void emptyCellColourIsAColourNumber() {
        QFETCH(QString, content);
        QFETCH(QString, colour);
        settings("[Setting]\nFirRun=0\nLanguage=3\n" + content);
        QVERIFY(start());
        QCOMPARE(QString::fromStdString(app::shell().EmptyCellColor), colour);
    }

    void namesOfTheDefaultImageSurviveTheFirstSave() {
        // A default image whose channel 1 is 435.12500 MHz named "ABC".
        model::Image image{};
        // setUp copied the default image into the home, so this reads it, patches it, and writes
        // it back before the start reads it.
        app::ReadDataFile(home->file("zezirev.def"), image);
        const std::uint8_t record[16] = {0x00, 0x25, 0x51, 0x43, 0x00, 0x25, 0x51, 0x43,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};
        // The record goes at offset 0xC800 and the name at 0xD800; the start must read both from
        // the default image.
        std::copy(std::begin(record), std::end(record), image.begin() + 0xC800);
        // Three name bytes padded with 0xFF to eight; only the first six are compared, both in the
        // model and in the saved file.
        const std::uint8_t name[8] = {10, 11, 12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        std::copy(std::begin(name), std::end(name), image.begin() + 0xD800);
        app::WriteDataFile(home->file("zezirev.def"), image);

        settings("[Setting]\nFirRun=0\nLanguage=3\n");
        QVERIFY(start());
        const model::ModelState& m = model::state();
        // By the frequency in the comment above, ChInfo holds it in units of 10 Hz: 435.125 MHz is
        // 43512500.
        QCOMPARE(m.ChInfo[1][1], 43512500);
        for (int k = 0; k < 6; ++k) QCOMPARE(m.ChNameDat[1][k], name[k]);

        QVERIFY(shell::SaveDatFile(home->file("saved.LDat")));
        model::Image saved{};
        app::ReadDataFile(home->file("saved.LDat"), saved);
        // The first save after the start must carry the six name bytes and the first eight record
        // bytes at their offsets unchanged.
        QVERIFY(std::equal(std::begin(name), std::begin(name) + 6, saved.begin() + 0xD800));
        QVERIFY(std::equal(std::begin(record), std::begin(record) + 8, saved.begin() + 0xC800));
    }

    void mainWindowKeepsItsCentre() {
        settings("[Setting]\nFirRun=0\nLanguage=3\n");
        // StartProgram is called directly, not through start(), so that the wait below can catch
        // the window's geometry while the splash is still up.
        QVERIFY(StartProgram());
        mdifrmMain& main = mdifrmMain::instance();
        QRect design;
        QVERIFY(QTest::qWaitFor([&] {
            // The geometry is caught on the first poll where the window is visible; later polls
            // leave it alone.
            if (main.isVisible() && design.isNull()) design = main.geometry();
            return !frmSplash::existing();
        }));
        QVERIFY(!design.isNull());
        const QRect final = main.geometry();
        QCOMPARE(final.size(), QSize(881, 639));
        // After the resize to 881 x 639 the centre may move by at most one pixel, which allows for
        // rounding when halving the size change.
        QVERIFY(qAbs(final.center().x() - design.center().x()) <= 1);
        QVERIFY(qAbs(final.center().y() - design.center().y()) <= 1);
    }

    // On a screen smaller than the start size the window takes what the
    // screen leaves room for, inside it (run on such a screen as well).
    void mainWindowOpensInsideTheScreen() {
        settings("[Setting]\nFirRun=0\nLanguage=3\n");
        QVERIFY(start());
        mdifrmMain& main = mdifrmMain::instance();
        // The available geometry, not the full screen, is the area the framed window must fit in.
        const QRect area = main.screen()->availableGeometry();
        QVERIFY2(area.contains(main.frameGeometry()), qPrintable(QString("%1,%2 %3 x %4 on %5 x %6")
                                                                     .arg(main.frameGeometry().x())
                                                                     .arg(main.frameGeometry().y())
                                                                     .arg(main.frameGeometry().width())
                                                                     .arg(main.frameGeometry().height())
                                                                     .arg(area.width())
                                                                     .arg(area.height())));
        // The frame is the decoration around the client area. On an 800 x 600 area with a 0 x 20
        // frame, the size expected is 881 x 639 bounded to 800 x 580, that is 800 x 580.
        const QSize frame = main.frameGeometry().size() - main.size();
        QCOMPARE(main.size(), QSize(881, 639).boundedTo(area.size() - frame));
    }

    void lockIsRestored_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("locked");
        QTest::newRow("ShowLock") << "ShowLock" << true;
        QTest::newRow("ShowNo") << "ShowNo" << false;
        QTest::newRow("NoMenu") << "NoMenu" << false;
        // The value is matched with case: "showlock" leaves the channels unlocked.
        QTest::newRow("other case") << "showlock" << false;
        QTest::newRow("missing") << "" << false;
    }
    void lockIsRestored() {
        QFETCH(QString, lock);
        QFETCH(bool, locked);
        QString content = "[Setting]\nFirRun=0\nLanguage=3\n";
        if (!lock.isEmpty()) content += "ChannelLock=" + lock + "\n";
        settings(content);
        QVERIFY(start());
        mdifrmMain& main = mdifrmMain::instance();
        QCOMPARE(main.action(QStringLiteral("mnuChLock"))->isChecked(), locked);
        QCOMPARE(main.action(QStringLiteral("mnuLockFace"))->isChecked(), locked);
        // Any value but the exact "ShowLock", including "NoMenu" and a missing key, becomes
        // "ShowNo" in memory.
        QCOMPARE(app::shell().FaceLockState, std::string(locked ? "ShowLock" : "ShowNo"));
        QCOMPARE(main.panelText(1), QString::fromStdString(app::text(locked ? kTextLocked : kTextReady)));
        auto* ch = dynamic_cast<testsupport::ChannelStandIn*>(main.channelWindow());
        QVERIFY(ch);
        QCOMPARE(ch->framesEnabled, !locked);
        // The stored value is rewritten only by the next menu click.
        QCOMPARE(stored("Setting", "ChannelLock"),
                 lock.isEmpty() ? std::string("<none>") : lock.toStdString());
    }

    void splashShowsThePictureOfTheLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("picture");   // a real picture
        QTest::addColumn<QString>("noPicture"); // a file that is none
        QTest::addColumn<QSize>("shown");
        // file is the size of the 40 x 20 picture written below; builtIn is what shows when the
        // language's own file does not load as a picture.
        const QSize file(40, 20), builtIn(294, 112);
        // Language 1 uses the CHS picture; languages 2 and 3 use the ENG one.
        QTest::newRow("1") << 1 << "Solmera_CHS_3.jpg"
                           << "Solmera_ENG_3.jpg" << file;
        QTest::newRow("2") << 2 << "Solmera_ENG_3.jpg"
                           << "Solmera_CHS_3.jpg" << file;
        QTest::newRow("3") << 3 << "Solmera_ENG_3.jpg"
                           << "Solmera_CHS_3.jpg" << file;
        // Here the CHS file exists but holds text, so the built-in picture shows.
        QTest::newRow("1, no picture") << 1 << "Solmera_ENG_3.jpg"
                                       << "Solmera_CHS_3.jpg" << builtIn;
        // Here the ENG file is absent altogether, and the one written is a name the splash does
        // not look for.
        QTest::newRow("3, missing") << 3 << "Solmera_CHS_3.jpg"
                                    << "other.jpg" << builtIn;
    }
    void splashShowsThePictureOfTheLanguage() {
        QFETCH(int, lang);
        QFETCH(QString, picture);
        QFETCH(QString, noPicture);
        QFETCH(QSize, shown);
        settings(QString("[Setting]\nFirRun=0\nLanguage=%1\n").arg(lang));
        // The file exists but holds text, so loading it as a picture fails.
        home->write(noPicture.toStdString(), "no picture");
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        // If the JPG could not be written, the row would fall to the built-in picture and test the
        // wrong case, so the save is checked.
        QVERIFY(image.save(QString::fromStdString(home->file(picture.toStdString())), "JPG"));
        // Showing the splash runs pending events, and on a busy machine its
        // timer may fire in there and close it: it is looked at as it shows.
        SplashShown seen;
        qApp->installEventFilter(&seen);
        // The filter is present only during StartProgram, so shows counted are the start's own.
        const bool started = StartProgram();
        qApp->removeEventFilter(&seen);
        QVERIFY(started);
        QCOMPARE(seen.shows, 1);
        QCOMPARE(seen.title, QStringLiteral("Splash"));
        QVERIFY(seen.flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(seen.interval, 10);
        QCOMPARE(seen.picture, shown);
        QVERIFY(QTest::qWaitFor([] { return !frmSplash::existing(); }));
        QVERIFY(mdifrmMain::instance().isVisible());
    }

    // The pictures the build draws are the ones the splash shows; Qt's own
    // buttons follow the language chosen at start-up.
    void splashShowsOurPictureAndQtSpeaksTheLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("yes");
        QTest::newRow("1") << 1 << "Solmera_CHS_3.jpg"
                           << "是(&Y)";
        QTest::newRow("2") << 2 << "Solmera_ENG_3.jpg"
                           << "是(&Y)";
        QTest::newRow("3") << 3 << "Solmera_ENG_3.jpg"
                           << "&Yes";
    }
    void splashShowsOurPictureAndQtSpeaksTheLanguage() {
        QFETCH(int, lang);
        QFETCH(QString, picture);
        QFETCH(QString, yes);
        settings(QString("[Setting]\nFirRun=0\nLanguage=%1\n").arg(lang));
        // The shipped pictures are copied into the home so the splash loads them from files.
        for (const char* name : {"Solmera_CHS_3.jpg", "Solmera_ENG_3.jpg"}) home->copyShipped(name);
        SplashShown seen;
        qApp->installEventFilter(&seen);
        const bool started = StartProgram();
        qApp->removeEventFilter(&seen);
        QVERIFY(started);
        QCOMPARE(seen.shows, 1);
        const QImage expected(QString::fromStdString(home->file(picture.toStdString())));
        // The shipped picture has the built-in size, so only the pixel comparison on the next line
        // tells which picture was shown.
        QCOMPARE(expected.size(), QSize(294, 112));
        QCOMPARE(seen.image, expected.convertToFormat(QImage::Format_RGB32));
        // The box is built after the start, so its standard button text comes from the Qt
        // translation that the start installed for the language.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QVERIFY(QTest::qWaitFor([] { return !frmSplash::existing(); }));
        // Qt translations are global to the process; installing language 3's again keeps later
        // tests from seeing Chinese buttons.
        platform::installQtTranslations(3);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
