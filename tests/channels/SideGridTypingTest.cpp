// The side grids of the settings pages as a user types into them in the
// program: a value typed into a cell's list picks the item it spells, and a
// value typed over a cell's text replaces it, whether a click on the current
// cell or a key opened the cell; a cell shows what was stored.
#include "channels/ui/SettingsControls.h"
#include "channels/ui/frmChMem.h"
#include "model/Model.h"
#include "platform/ui/Grid.h"

#include "tests/program/ProgramFixture.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/QuickClicks.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using Bytes = std::vector<std::uint8_t>;
using testsupport::press;
using testsupport::typeKeys;

namespace {

struct Program : programtest::StartedProgram {
    testsupport::ClickPause pause;

    explicit Program(int lang = 3) : programtest::StartedProgram(lang) {}

    channels::SettingsControls& c() const { return chMem->settings(); }
    Bytes bytes(std::size_t at, std::size_t n) const {
        const auto from = model::state().IicDat.begin() + static_cast<std::ptrdiff_t>(at);
        return {from, from + static_cast<std::ptrdiff_t>(n)};
    }
    void page(int i) const { testsupport::clickTab(*chMem->sstabSetMode, i); }
    void click(platform::Grid& g, int row, int col) {
        pause.wait();
        g.showCell(row, col);
        QTest::mouseClick(g.container(), Qt::LeftButton, {}, g.cellRect(row, col).center());
        pause.clicked();
    }
    // Opens the cell as the user does and types keys into it, then Return.
    void type(platform::Grid& g, int row, int col, bool byKey, const QString& keys) {
        click(g, row, col); // the cell becomes current, or opens when it was
        if (byKey && g.isEditing()) press(Qt::Key_Escape);
        if (!byKey && !g.isEditing()) click(g, row, col);
        QCOMPARE(g.isEditing(), !byKey);
        typeKeys(keys);
        QVERIFY(g.isEditing());
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing());
    }
};

} // namespace

class SideGridTypingTest : public QObject {
    Q_OBJECT
  private slots:
    void typedValuesReachTheImage_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a click on the current cell") << false;
        QTest::newRow("a key") << true;
    }
    void typedValuesReachTheImage() {
        QFETCH(bool, byKey);
        Program p;
        p.page(2);
        platform::Grid& stations = *p.c().vsfgGridRadio;
        p.type(stations, 1, 1, byKey, "98.1");
        QCOMPARE(stations.textMatrix(1, 1), QString("98.1"));
        QCOMPARE(p.bytes(0xE650, 4), (Bytes{0x00, 0x00, 0x81, 0x09}));
        p.type(stations, 2, 1, byKey, "101.7");
        QCOMPARE(p.bytes(0xE654, 4), (Bytes{0x00, 0x00, 0x17, 0x10}));

        p.page(4);
        platform::Grid& tones = *p.c().vsfgGridTwoTone[0];
        p.type(tones, 1, 1, byKey, "1000");
        p.type(tones, 1, 1, byKey, "1500"); // over the text shown
        QCOMPARE(tones.textMatrix(1, 1), QString("1500"));
        p.type(tones, 1, 2, byKey, "1.5");
        QCOMPARE(tones.textMatrix(1, 2), QString("1.5"));
        QCOMPARE(p.bytes(0xE400, 3), (Bytes{0x98, 0x3A, 15}));
        QVERIFY(p.errors.tags.empty());
    }

    // Once a cell's edit ends with Return, the keys are the grid's: an arrow
    // moves on and the next value is typed with no click.
    void theNextCellIsTypedWithoutAClick_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("keys");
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
    void theNextCellIsTypedWithoutAClick() {
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(QString, first);
        QFETCH(int, arrow);
        QFETCH(QString, keys);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, shown);
        Program p;
        p.page(page);
        auto* g = p.chMem->findChild<platform::Grid*>(grid);
        QVERIFY(g);
        p.type(*g, 1, 1, true, first);
        QCOMPARE(QApplication::focusWidget(), g->view());
        press(Qt::Key(arrow));
        typeKeys(keys);
        QVERIFY(g->isEditing());
        press(Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());
        QVERIFY2(g->textMatrix(row, col).startsWith(shown), qPrintable(g->textMatrix(row, col)));
        QCOMPARE(QApplication::focusWidget(), g->view());
        QVERIFY(p.errors.tags.empty());
    }

    // The wheel turned over a cell's open list, where the click that opened
    // it left the pointer, scrolls the grid and picks nothing: the edit stays
    // open, nothing stored.
    void theWheelOverAnOpenListStoresNothing() {
        Program p;
        p.page(2);
        platform::Grid& stations = *p.c().vsfgGridRadio;
        p.click(stations, 1, 1);
        p.click(stations, 1, 1);
        QVERIFY(stations.isEditing());
        const Bytes before = p.bytes(0xE650, 4);
        const QString shown = stations.textMatrix(1, 1);
        const QScrollBar* scroll = stations.view()->verticalScrollBar();
        const int top = scroll->value();
        testsupport::turnWheel(stations.editor());
        QVERIFY(scroll->value() > top);
        QVERIFY(stations.isEditing());
        QCOMPARE(p.bytes(0xE650, 4), before);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!stations.isEditing());
        QCOMPARE(stations.textMatrix(1, 1), shown);
        QCOMPARE(p.bytes(0xE650, 4), before);
        QVERIFY(p.errors.tags.empty());
    }

    // A station typed into the FM list is one the user meant: a text that
    // names none is refused and the row keeps its station, one between the
    // list's steps is taken at the nearest step. A two-tone frequency shows
    // what the image holds. Saved and opened again, every cell shows the same.
    void typedValuesShowWhatIsStored_data() { testsupport::languageRows(); }
    void typedValuesShowWhatIsStored() {
        QFETCH(int, lang);
        Program p(lang);
        struct Typed {
            int page, row, col;
            const char* keys;
            const char* shown; // nullptr: refused, the cell and its bytes stay
            std::size_t at;
            Bytes stored;
        };
        const Typed typed[] = {
            {2, 1, 1, "120", nullptr, 0xE650, {}},
            {2, 2, 1, "1", nullptr, 0xE654, {}},
            {2, 3, 1, "86.9", nullptr, 0xE658, {}},
            {2, 4, 1, "95.3", "95.3", 0xE65C, {0x00, 0x00, 0x53, 0x09}},
            {2, 5, 1, "95.35", "95.4", 0xE660, {0x00, 0x00, 0x54, 0x09}},
            {4, 1, 1, "350.05", "350", 0xE400, {0xAC, 0x0D}},
            {4, 2, 3, "1000.25", "1000.2", 0xE40B, {0x12, 0x27}},
            {4, 3, 1, "1000.35", "1000.4", 0xE410, {0x14, 0x27}},
        };
        auto grid = [&](int page) -> platform::Grid& {
            return page == 2 ? *p.c().vsfgGridRadio : *p.c().vsfgGridTwoTone[0];
        };
        std::vector<QString> shown;
        std::vector<Bytes> stored;
        for (const Typed& t : typed) {
            p.page(t.page);
            platform::Grid& g = grid(t.page);
            const QString before = g.displayText(t.row, t.col);
            const Bytes bytesBefore = p.bytes(t.at, t.page == 2 ? 4 : 2);
            p.type(g, t.row, t.col, true, t.keys);
            shown.push_back(g.displayText(t.row, t.col));
            stored.push_back(p.bytes(t.at, bytesBefore.size()));
            QCOMPARE(shown.back(), t.shown ? QString(t.shown) : before);
            QCOMPARE(stored.back(), t.shown ? t.stored : bytesBefore);
        }

        const std::string file = p.home.file("Data/typed.LDat");
        p.dialogs.files.push_back(file);
        programtest::choose(*p.main, "mnuFileSaveAs");
        p.dialogs.files.push_back(file);
        programtest::choose(*p.main, "mnuFileOpen");
        for (std::size_t i = 0; i < std::size(typed); ++i) {
            const Typed& t = typed[i];
            QCOMPARE(grid(t.page).displayText(t.row, t.col), shown[i]);
            QCOMPARE(p.bytes(t.at, stored[i].size()), stored[i]);
        }
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }
};

QTEST_MAIN(SideGridTypingTest)
#include "SideGridTypingTest.moc"
