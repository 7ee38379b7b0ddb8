// The side grids of the settings pages as a user types into them in the
// program: a value typed into a cell's list picks the item it spells, and a
// value typed over a cell's text replaces it, whether a click on the current
// cell or a key opened the cell; a cell shows what was stored; Tab and
// Shift+Tab go from cell to cell and, at a grid's ends, on to the controls
// beside it.
#include "channels/ui/SettingsControls.h"
#include "channels/ui/frmChMem.h"
#include "model/Model.h"
#include "platform/ui/Grid.h"

#include "tests/program/ProgramFixture.h"
#include "tests/support/GridClicks.h"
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
    void click(platform::Grid& g, int row, int col) { testsupport::clickCell(g, row, col, pause); }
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

    // Tab and Shift+Tab go from cell to cell inside a side grid; Tab from
    // its last cell goes on to the control after it, Shift+Tab from its
    // first to the one before, and the keys from there come back.
    void tabLeavesASideGridAtItsEnds_data() { sideGridRows(); }
    void tabLeavesASideGridAtItsEnds() {
        QFETCH(int, lang);
        QFETCH(int, page);
        Program p(lang);
        platform::Grid* g = clickedGrid(p);
        QVERIFY(g);
        const model::Image loaded = model::state().IicDat;
        const int last = g->rows() - 1, lastCol = g->cols() - 1;
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(cell(*g), Cell(1, 1));
        press(Qt::Key_Tab);
        QCOMPARE(cell(*g), lastCol == 1 ? Cell(2, 1) : Cell(1, 2));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(cell(*g), Cell(1, 1));
        QCOMPARE(QApplication::focusWidget(), g->view());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before(p, page));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g->view());
        QCOMPARE(cell(*g), Cell(1, 1));

        press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(cell(*g), Cell(last, lastCol));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(cell(*g), lastCol == 1 ? Cell(last - 1, 1) : Cell(last, lastCol - 1));
        press(Qt::Key_Tab);
        QCOMPARE(cell(*g), Cell(last, lastCol));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after(p, page));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), g->view());
        QCOMPARE(cell(*g), Cell(last, lastCol));
        QVERIFY(!g->isEditing());
        QVERIFY(model::state().IicDat == loaded);
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }

    // An edit ended with Tab at a side grid's last cell, a cell's open list
    // among them, is stored, then the keys go on to the control after the
    // grid; one ended with Shift+Tab at the first cell, to the control
    // before it. On the way, Tab goes from edit to edit cell by cell.
    void tabEndsAnEditAndLeavesAtTheEnds_data() { sideGridRows(); }
    void tabEndsAnEditAndLeavesAtTheEnds() {
        QFETCH(int, lang);
        QFETCH(int, page);
        Program p(lang);
        platform::Grid* g = clickedGrid(p);
        QVERIFY(g);
        press(Qt::Key_End, Qt::ControlModifier);
        const std::size_t lastTwoTone = 0xE400 + 8 * 31;
        if (page == 2) {
            typeKeys("95.3");
        } else if (page == 3) {
            typeKeys("abc");
        } else {
            press(Qt::Key_Home);
            typeKeys("1000");
            press(Qt::Key_Tab);
            QCOMPARE(cell(*g), Cell(32, 2));
            press(Qt::Key_Tab);
            typeKeys("2000");
            press(Qt::Key_Tab);
            press(Qt::Key_Tab);
            QCOMPARE(cell(*g), Cell(32, 5));
            QCOMPARE(p.bytes(lastTwoTone + 6, 1), Bytes{3});
            // The interval's list, opened, one item down.
            press(Qt::Key_F2);
            auto* list = qobject_cast<QComboBox*>(g->editor());
            QVERIFY(list);
            press(Qt::Key_F4);
            QTRY_VERIFY(list->view()->isVisible());
            press(Qt::Key_Down);
        }
        QVERIFY(g->isEditing());
        press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), after(p, page));
        QVERIFY(!g->isEditing());
        if (page == 2) {
            QCOMPARE(p.bytes(0xE650 + 4 * 24, 4), (Bytes{0x00, 0x00, 0x53, 0x09}));
            QCOMPARE(g->displayText(25, 1), QString("95.3"));
        } else if (page == 3) {
            QCOMPARE(p.bytes(0xE2F0 + 8 * 24, 6), (Bytes{10, 11, 12, 36, 36, 36}));
            QCOMPARE(g->displayText(25, 2), QString("ABC   "));
        } else {
            QCOMPARE(p.bytes(lastTwoTone, 8), (Bytes{0x10, 0x27, 3, 0x20, 0x4E, 3, 4, 0x5A}));
            QCOMPARE(g->displayText(32, 5), QString("0.4"));
        }

        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), g->view());
        press(Qt::Key_Home, Qt::ControlModifier);
        typeKeys(page == 2 ? "95.35" : page == 3 ? "*12#" : "1500");
        QVERIFY(g->isEditing());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), before(p, page));
        QVERIFY(!g->isEditing());
        if (page == 2) {
            QCOMPARE(p.bytes(0xE650, 4), (Bytes{0x00, 0x00, 0x54, 0x09}));
        } else if (page == 3) {
            QCOMPARE(p.bytes(0xE150, 5), (Bytes{0x2A, 0x31, 0x32, 0x23, 0xFF}));
            QCOMPARE(g->displayText(1, 1), QString("E12F"));
        } else {
            QCOMPARE(p.bytes(0xE400, 2), (Bytes{0x98, 0x3A}));
        }
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }

    // The channel grid is a grid like the others: Tab goes from cell to
    // cell, and leaves it only at its last cell, Shift+Tab at its first.
    void tabLeavesTheChannelGridOnlyAtItsEnds_data() { testsupport::languageRows(); }
    void tabLeavesTheChannelGridOnlyAtItsEnds() {
        QFETCH(int, lang);
        Program p(lang);
        platform::Grid& g = *p.chMem->channelPage().vsfgGridCh;
        p.click(g, 2, 5); // an option cell: the click opens its list
        if (g.isEditing()) press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), g.view());
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_Tab);
        QCOMPARE(cell(g), Cell(1, 2));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(cell(g), Cell(1, 1));
        QCOMPARE(QApplication::focusWidget(), g.view());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!g.isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.view());
        press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(cell(g), Cell(g.rows() - 1, g.cols() - 1));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(cell(g), Cell(g.rows() - 1, g.cols() - 2));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QVERIFY(!g.isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), g.view());
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }

    // Every stop of a page's Tab order shows the focus it has, from the
    // page's tab on: no page or frame takes the focus unseen.
    void everyTabStopOfAPageShowsItsFocus() {
        Program p;
        QTabWidget& tabs = *p.chMem->sstabSetMode;
        for (int page = 0; page < tabs.count(); ++page) {
            p.page(page);
            QCOMPARE(QApplication::focusWidget(), tabs.tabBar());
            const QList<QWidget*> stops = testsupport::tabStops();
            QVERIFY(!stops.isEmpty());
            for (QWidget* stop : stops) {
                const QString what = QString("page %1: %2 %3")
                                         .arg(page)
                                         .arg(stop->metaObject()->className(), stop->objectName());
                QVERIFY2(testsupport::showsFocus(stop) && stop->isVisible(), qPrintable(what));
                QVERIFY2(p.chMem->fraSysSet[page]->isAncestorOf(stop), qPrintable(what));
            }
        }
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }

  private:
    using Cell = std::pair<int, int>;
    static Cell cell(const platform::Grid& g) { return {g.row(), g.col()}; }

    // Each side grid in each language, with the controls before and after it.
    static void sideGridRows() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        const char* const tags[] = {"", "chs", "cht", "eng"};
        for (int lang = 1; lang <= 3; ++lang) {
            QTest::newRow(qPrintable(QString("FM stations, ") + tags[lang])) << lang << 2 << "vsfgGridRadio";
            QTest::newRow(qPrintable(QString("phone book, ") + tags[lang]))
                << lang << 3 << "vsfgGridPhoneBook";
            QTest::newRow(qPrintable(QString("two-tone, ") + tags[lang])) << lang << 4 << "vsfgGridTwoTone_0";
        }
    }
    // The row's grid, its page shown, a cell of its second row clicked.
    static platform::Grid* clickedGrid(Program& p) {
        QFETCH(int, page);
        QFETCH(QString, grid);
        p.page(page);
        auto* g = p.chMem->findChild<platform::Grid*>(grid);
        if (g) p.click(*g, 2, 1);
        return g;
    }
    // The controls around each grid on its page: the FM radio's last list
    // and the alarm's first; the last auto-dial memory and the page tabs (the
    // phone book is the page's last control); the page tabs (the two-tone
    // list is the page's first control) and the first list beside it.
    static QWidget* before(const Program& p, int page) {
        if (page == 2) return p.c().cboPc[31];
        if (page == 3) return p.c().txtAutoMem[15];
        return p.chMem->sstabSetMode->tabBar();
    }
    static QWidget* after(const Program& p, int page) {
        if (page == 2) return p.c().cboPc[33];
        if (page == 3) return p.chMem->sstabSetMode->tabBar();
        return p.c().cboPc[55];
    }
};

QTEST_MAIN(SideGridTypingTest)
#include "SideGridTypingTest.moc"
