// The grid adapter on the offscreen platform: shape, texts, display formats,
// colours, and the edit notifications driven by real mouse and key events.
#include "platform/ui/Grid.h"
#include "platform/Failure.h"
#include "tests/support/QuickClicks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

using platform::Grid;

namespace {

// A grid of a header row, a header column, 5 rows and 3 data columns.
struct Fixture {
    // Built fresh in every test, so an edit mode, column format or list set by one test never
    // reaches another.
    Grid grid;
    Fixture() {
        // Four fields give four columns, the first being the header column; the caret does not
        // become part of the header text, which reads back as "CH", "RX" and so on.
        grid.setFormatString("^CH|^RX|^TX|^Mode");
        // Each item holds only column 0's text and goes to the row its second argument names, so
        // rows 1 to 5 read "1" to "5" and their data cells stay empty.
        for (int r = 1; r <= 5; ++r) grid.addItem(QString::number(r), r);
        grid.resize(500, 300);
        // Real mouse events are later sent at cell positions, so the window is shown and waited on
        // until it is exposed before any test touches it.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    // Centre of a cell in the coordinates of container(), the widget that clickCell and the
    // double-click tests send their mouse events to.
    QPoint centre(int row, int col) const { return grid.cellRect(row, col).center(); }
    void clickCell(int row, int col) {
        QTest::mouseClick(grid.container(), Qt::LeftButton, {}, centre(row, col));
    }
};

} // namespace

class GridTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test slot; the setting it applies lasts for the whole run.
    void initTestCase() { testsupport::useQuickDoubleClicks(); }
    void shapeAndTexts() {
        Fixture f;
        // Shape counts include the fixed header row and column: 5 items plus the header row give 6
        // rows, and 3 data fields plus the header column give 4 columns.
        QCOMPARE(f.grid.rows(), 6);
        QCOMPARE(f.grid.cols(), 4);
        QCOMPARE(f.grid.textMatrix(0, 0), QString("CH"));
        QCOMPARE(f.grid.textMatrix(0, 2), QString("TX"));
        QCOMPARE(f.grid.textMatrix(3, 0), QString("3"));
        // A data cell that was never set reads as an empty string, not as a failure.
        QCOMPARE(f.grid.textMatrix(3, 1), QString());
        f.grid.setTextMatrix(3, 1, "400.125");
        QCOMPARE(f.grid.textMatrix(3, 1), QString("400.125"));
        // Tabs split the text over columns 0, 1 and 2, and the second argument inserts it at row
        // 2, so old rows 2 to 5 move down to 3 to 6; the text set at (3,1) is therefore found at
        // (4,1).
        f.grid.addItem("9\ta\tb", 2);
        QCOMPARE(f.grid.rows(), 7);
        QCOMPARE(f.grid.textMatrix(2, 0), QString("9"));
        QCOMPARE(f.grid.textMatrix(2, 2), QString("b"));
        QCOMPARE(f.grid.textMatrix(4, 1), QString("400.125"));
        // Indices are checked against the current shape: row 7 is one past the last of 7 rows, and
        // column 4 one past the 4 columns, so both throw platform::Failure.
        QVERIFY_THROWS_EXCEPTION(platform::Failure, f.grid.textMatrix(7, 1));
        QVERIFY_THROWS_EXCEPTION(platform::Failure, f.grid.setCurrentCell(1, 4));
        // The width is stored as given and reads back unchanged.
        f.grid.setColWidth(2, 1500);
        QCOMPARE(f.grid.colWidth(2), 1500);
    }

    // '#' is a digit shown only when needed, so "400" keeps no point; '0' is always shown, padding
    // 0.5 to 0.50000; digits past the format's places are rounded, so 400.1234567 at five places
    // gives 400.12346 because the sixth digit is 6. Text that is no number, and empty text, are
    // shown as they are.
    void displayFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("optional digits") << "###.#####"
                                         << "400.125"
                                         << "400.125";
        QTest::newRow("no fraction, no point") << "###.#####"
                                               << "400"
                                               << "400";
        QTest::newRow("cut to five places") << "###.#####"
                                            << "400.1234567"
                                            << "400.12346";
        QTest::newRow("required digits") << "#0.00000"
                                         << "0.5"
                                         << "0.50000";
        QTest::newRow("negative") << "#0.00000"
                                  << "-1.25"
                                  << "-1.25000";
        QTest::newRow("not a number") << "###.#####"
                                      << "abc"
                                      << "abc";
        QTest::newRow("empty") << "###.#####"
                               << ""
                               << "";
    }
    void displayFormat() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Fixture f;
        // Formats apply only to a column given the decimal type; column 1 gets it, and column 2
        // keeps the default that the check below relies on.
        f.grid.setColDataType(1, Grid::DataType::Decimal);
        f.grid.setColFormat(1, format);
        f.grid.setTextMatrix(1, 1, text);
        // displayText gives what the view paints after formatting, while textMatrix gives the text
        // as stored.
        QCOMPARE(f.grid.displayText(1, 1), shown);
        QCOMPARE(f.grid.textMatrix(1, 1), text); // the stored text stays
        // A text column keeps its text whatever its format.
        f.grid.setColFormat(2, "00000");
        // Five required digits would show "00012" if the format were applied; column 2 has no
        // decimal type, so "12" is shown as stored.
        f.grid.setTextMatrix(1, 2, "12");
        QCOMPARE(f.grid.displayText(1, 2), QString("12"));
    }

    // A text shown over a cell: the view paints it, the cell keeps its own.
    void aShownTextLiesOverTheCellsOwn() {
        Fixture f;
        f.grid.setTextMatrix(2, 3, "None");
        // The shown text only changes what is painted: the model the view reads returns it, while
        // the stored text stays "None".
        f.grid.setShownText(2, 3, "136.5");
        QCOMPARE(f.grid.displayText(2, 3), QString("136.5"));
        // The view's model leaves out the header row and column, so grid cell (2,3) is model index
        // (1,2), one less in each direction.
        QCOMPARE(f.grid.view()->model()->index(1, 2).data().toString(), QString("136.5"));
        QCOMPARE(f.grid.textMatrix(2, 3), QString("None"));
        // Storing a new text under a shown one does not clear the shown text; it still wins until
        // it is cleared.
        f.grid.setTextMatrix(2, 3, "67.0");
        QCOMPARE(f.grid.displayText(2, 3), QString("136.5"));
        // Clearing reveals the stored text, which is now "67.0".
        f.grid.clearShownText(2, 3);
        QCOMPARE(f.grid.displayText(2, 3), QString("67.0"));
        f.grid.setShownText(2, 3, "88.5");
        // Adding a row changes the shape, and a shown text set before that is dropped, so (2,3)
        // again shows its stored "67.0".
        f.grid.addItem("6", 6); // a new shape
        QCOMPARE(f.grid.displayText(2, 3), QString("67.0"));
    }

    void colours() {
        Fixture f;
        f.grid.setCellForeColor(2, 1, Qt::blue);
        QCOMPARE(f.grid.cellForeColor(2, 1), QColor(Qt::blue));
        // Cells of the fixed header column take a fore colour just as data cells do.
        f.grid.setCellForeColor(2, 0, Qt::red); // a fixed cell
        QCOMPARE(f.grid.cellForeColor(2, 0), QColor(Qt::red));
        // The range runs from (1,0) to (2,3), corners included, so it covers the fixed cell in
        // column 0 as well as the far data cell.
        f.grid.setCellBackColor(1, 0, 2, 3, QColor(109, 213, 251));
        QCOMPARE(f.grid.cellBackColor(2, 3), QColor(109, 213, 251));
        QCOMPARE(f.grid.cellBackColor(1, 0), QColor(109, 213, 251));
        // An invalid QColor takes the colour off the range, so the cell reads back the grid-wide
        // backColor().
        f.grid.setCellBackColor(1, 0, 2, 3, QColor());
        QCOMPARE(f.grid.cellBackColor(2, 3), f.grid.backColor());
        f.grid.setSelectionColor(QColor(255, 0, 255));
        QCOMPARE(f.grid.selectionColor(), QColor(255, 0, 255));
    }

    void positionChangesAreReported() {
        Fixture f;
        QSignalSpy moved(&f.grid, &Grid::positionChanged);
        // Moving by code reports the move once; here the signal's third argument carries 3, the
        // row just set.
        f.grid.setCurrentCell(3, 2);
        QCOMPARE(f.grid.row(), 3);
        QCOMPARE(f.grid.col(), 2);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.last().at(2).toInt(), 3);
        // Setting the cell that is already current is no move and emits nothing.
        f.grid.setCurrentCell(3, 2);
        QCOMPARE(moved.count(), 1);
        // Column 0 is the fixed header column; code may make it current, unlike the out-of-range
        // column that throws in shapeAndTexts.
        f.grid.setCurrentCell(3, 0); // a fixed cell can be addressed
        QCOMPARE(f.grid.col(), 0);
    }

    void typingEditsInKeyboardMode() {
        Fixture f;
        std::vector<std::pair<int, int>> before;
        // A direct connection logs each cell that beforeEdit names; the bool it passes is left
        // untouched, so no edit is refused.
        connect(&f.grid, &Grid::beforeEdit, [&](int row, int col, bool&) { before.emplace_back(row, col); });
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        f.grid.setEditMode(Grid::EditMode::Keyboard);
        // In Keyboard mode a click only moves the current cell; the editor opens on the first key
        // typed.
        f.clickCell(2, 1);
        QVERIFY(!f.grid.isEditing());
        // The key goes to the view, not to an editor, and the editor it opens takes it as its
        // first character, so "35" typed next gives "435".
        QTest::keyClick(f.grid.view(), Qt::Key_4);
        QVERIFY(f.grid.isEditing());
        QCOMPARE(before.size(), 1u);
        QCOMPARE(before[0], std::pair(2, 1));
        QTest::keyClicks(f.grid.editor(), "35");
        QTest::keyClick(f.grid.editor(), Qt::Key_Return);
        // QTRY_VERIFY lets the event loop run until the editor has closed, rather than checking
        // only once right after the key.
        QTRY_VERIFY(!f.grid.isEditing());
        QCOMPARE(f.grid.textMatrix(2, 1), QString("435"));
        QCOMPARE(after.count(), 1);
        // afterEdit's first two arguments are the edited row and column.
        QCOMPARE(after.last().at(0).toInt(), 2);
        QCOMPARE(after.last().at(1).toInt(), 1);
    }

    void escapeDropsTheEdit() {
        Fixture f;
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        f.grid.setTextMatrix(2, 1, "old");
        f.grid.setCurrentCell(2, 1);
        // editCell opens an editor on the current cell from code, with no key or click.
        f.grid.editCell();
        QTest::keyClicks(f.grid.editor(), "new");
        // Escape closes the editor and drops its text: the stored text stays "old" and afterEdit
        // never fires.
        QTest::keyClick(f.grid.editor(), Qt::Key_Escape);
        QCOMPARE(f.grid.textMatrix(2, 1), QString("old"));
        QCOMPARE(after.count(), 0);
    }

    void modeNoneAndCancelRefuseEdits() {
        Fixture f;
        f.grid.setEditMode(Grid::EditMode::None);
        // With edits off, a click still moves the current cell and gives focus to the view.
        f.clickCell(2, 1);
        QCOMPARE(QApplication::focusWidget(), f.grid.view());
        QCOMPARE(f.grid.row(), 2);
        // A printable key is ignored: no editor opens, and the cell stays empty.
        QTest::keyClick(f.grid.view(), Qt::Key_4);
        QVERIFY(!f.grid.isEditing());
        QCOMPARE(f.grid.textMatrix(2, 1), QString());

        f.grid.setEditMode(Grid::EditMode::Keyboard);
        // A beforeEdit handler that sets cancel refuses both the edit a key would start and the
        // one editCell asks for; the connection is kept so it can be undone below.
        auto refuse = connect(&f.grid, &Grid::beforeEdit, [](int, int, bool& cancel) { cancel = true; });
        QTest::keyClick(f.grid.view(), Qt::Key_4);
        QVERIFY(!f.grid.isEditing());
        f.grid.editCell();
        QVERIFY(!f.grid.isEditing());
        disconnect(refuse);

        // Code starts an edit whatever the mode.
        f.grid.setEditMode(Grid::EditMode::None);
        f.grid.editCell();
        QVERIFY(f.grid.isEditing());
    }

    void dropDownListEdit() {
        Fixture f;
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        // A list with no leading '|' gives a list to pick from rather than one to type into, with
        // the two items "Wide" and "Narrow".
        f.grid.setColComboList(3, "Wide|Narrow");
        f.grid.setTextMatrix(4, 3, "Wide");
        f.grid.setCurrentCell(4, 3);
        f.grid.editCell();
        auto* combo = qobject_cast<QComboBox*>(f.grid.editor());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2);
        // The editor opens on the item that matches the stored text, "Wide" at index 0, and takes
        // focus.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), combo);
        // F4 opens the list; picking item 1 with the mouse stores it and ends the edit at once,
        // with no Return, and comboIndex reports the index picked.
        testsupport::press(Qt::Key_F4);
        testsupport::clickInOpenList(*combo, 1);
        QVERIFY(!f.grid.isEditing());
        QCOMPARE(f.grid.textMatrix(4, 3), QString("Narrow"));
        QCOMPARE(f.grid.comboIndex(), 1);
        QCOMPARE(after.count(), 1);
    }

    // Whatever opens the editor, what the user types replaces the cell's
    // text; a key that opens it is its first character, once.
    void typingReplacesTheShownText_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("opener");
        // Each opener runs once with a plain line editor (an empty list) and once with a list
        // whose leading '|' makes it one to type into, eight rows in all.
        for (const char* opener : {"key", "F2", "click", "code"}) {
            QTest::newRow(qPrintable(QString("line, ") + opener)) << QString() << opener;
            QTest::newRow(qPrintable(QString("list to type into, ") + opener)) << "|Wide|Narrow" << opener;
        }
    }
    void typingReplacesTheShownText() {
        QFETCH(QString, list);
        QFETCH(QString, opener);
        Fixture f;
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        // An empty list string leaves column 1 without a list, so its editor is a line edit.
        f.grid.setColComboList(1, list);
        f.grid.setTextMatrix(2, 1, "Wide");
        f.grid.setEditMode(Grid::EditMode::KeyboardMouse);
        f.clickCell(2, 1);
        QVERIFY(!f.grid.isEditing());
        // The expected result is always "78"; when a key opens the editor that key is the "7", so
        // only "8" is left to type.
        QString keys = "78";
        if (opener == "key") {
            QTest::keyClick(f.grid.view(), Qt::Key_7);
            keys = "8";
        } else if (opener == "F2") {
            QTest::keyClick(f.grid.view(), Qt::Key_F2);
        } else if (opener == "click") {
            // A second click on the cell that is already current opens the editor in KeyboardMouse
            // mode.
            f.clickCell(2, 1); // the current cell
        } else {
            f.grid.editCell();
        }
        QVERIFY(f.grid.isEditing());
        // Keys go to whichever widget holds focus, so the same steps serve both kinds of editor.
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!f.grid.isEditing());
        // The stored "Wide" is replaced, not appended to.
        QCOMPARE(f.grid.textMatrix(2, 1), QString("78"));
        QCOMPARE(after.count(), 1);
    }

    // Keys typed into a cell's list move to the item they spell and leave
    // the edit open; Return ends it with that item.
    void typingIntoAListPicksTheItemTyped_data() {
        QTest::addColumn<QString>("opener");
        for (const char* opener : {"key", "F2", "click"}) QTest::newRow(opener) << opener;
    }
    void typingIntoAListPicksTheItemTyped() {
        QFETCH(QString, opener);
        Fixture f;
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        // The first item is a single space; the loop then appends 87.0 to 108.0 in steps of 0.1,
        // t/10 giving the whole part and t%10 the tenth, so t = 981 gives "98.1".
        QString stations = " ";
        for (int t = 870; t <= 1080; ++t) stations += QString("|%1.%2").arg(t / 10).arg(t % 10);
        f.grid.setColComboList(1, stations);
        f.grid.setTextMatrix(2, 1, "90.5");
        f.grid.setEditMode(Grid::EditMode::KeyboardMouse);
        f.clickCell(2, 1);
        QVERIFY(!f.grid.isEditing());
        // The four keys together select "98.1"; with the key opener the "9" opens the editor and
        // counts as the first key, leaving "8.1".
        QString keys = "98.1";
        if (opener == "key") {
            QTest::keyClick(f.grid.view(), Qt::Key_9);
            keys = "8.1";
        } else if (opener == "F2") {
            QTest::keyClick(f.grid.view(), Qt::Key_F2);
        } else {
            f.clickCell(2, 1); // the current cell
        }
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QVERIFY(f.grid.isEditing());
        // Typing only moves the selection; nothing is stored until Return.
        QCOMPARE(after.count(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!f.grid.isEditing());
        QCOMPARE(f.grid.textMatrix(2, 1), QString("98.1"));
        // 1 for the leading space item plus 981 - 870 = 111 steps from "87.0" gives index 112.
        QCOMPARE(f.grid.comboIndex(), 1 + 981 - 870);
        QCOMPARE(after.count(), 1);
    }

    // However an edit ends, the keys are the grid's again: the next key
    // starts an edit of the current cell, as on a cell reached with the
    // arrows.
    void theNextKeyEditsTheCurrentCellAfterAnEdit_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("nextCol");
        for (const char* end : {"Return", "Tab", "Escape"}) {
            // Tab ends the edit and moves one column right, from 1 to 2; Return and Escape leave
            // the current column at 1.
            const int next = QString(end) == "Tab" ? 2 : 1;
            QTest::newRow(qPrintable(QString("line, ") + end)) << QString() << end << next;
            QTest::newRow(qPrintable(QString("list to type into, ") + end)) << "|Wide|Narrow" << end << next;
            // Each end is tried with three editors: a line edit (empty list), a list to type into
            // (leading '|') and a list to pick from.
            QTest::newRow(qPrintable(QString("list, ") + end)) << "Wide|Narrow" << end << next;
        }
        // A click on an item of the open list also ends the edit and stays in column 1.
        QTest::newRow("list, an item clicked in the open list") << "Wide|Narrow"
                                                                << "click" << 1;
    }
    void theNextKeyEditsTheCurrentCellAfterAnEdit() {
        QFETCH(QString, list);
        QFETCH(QString, end);
        QFETCH(int, nextCol);
        Fixture f;
        f.grid.setColComboList(1, list);
        f.grid.setEditMode(Grid::EditMode::KeyboardMouse);
        f.clickCell(2, 1);
        QVERIFY(!f.grid.isEditing());
        QCOMPARE(QApplication::focusWidget(), f.grid.view());
        testsupport::press(Qt::Key_F2);
        QVERIFY(f.grid.isEditing());
        if (end == "click") {
            auto* combo = qobject_cast<QComboBox*>(f.grid.editor());
            QVERIFY(combo);
            testsupport::press(Qt::Key_F4);
            testsupport::clickInOpenList(*combo, 1); // Narrow
        } else {
            QTest::keyClick(QApplication::focusWidget(), end == "Return" ? Qt::Key_Return
                                                         : end == "Tab"  ? Qt::Key_Tab
                                                                         : Qt::Key_Escape);
        }
        QTRY_VERIFY(!f.grid.isEditing());
        if (end == "click") QCOMPARE(f.grid.textMatrix(2, 1), QString("Narrow"));
        // Focus comes back to the view only after the editor is gone, so it is waited for rather
        // than checked once.
        QTRY_COMPARE(QApplication::focusWidget(), f.grid.view());
        QCOMPARE(f.grid.col(), nextCol);
        // N is a printable key, so in KeyboardMouse mode it opens a new edit on the cell the end
        // of the last edit left current.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        QVERIFY(f.grid.isEditing());
        // The view's column is one less than the grid's, since the header column is not in the
        // model: grid column 2 is view column 1.
        QCOMPARE(f.grid.view()->currentIndex().column() + 1, nextCol);
    }

    // Tab and Shift+Tab go from cell to cell across the rows, with or
    // without an open edit; Tab from the last cell goes on to the next
    // control and Shift+Tab from the first to the previous one, an open edit
    // (a cell's open list too) stored first.
    void tabLeavesTheGridOnlyAtItsEnds_data() {
        QTest::addColumn<QString>("edit");
        // Four rows: no edit, an edit in a line editor, a list changed by typing, and a list
        // opened and changed with the arrow keys.
        for (const char* edit : {"none", "line", "list", "open list"}) QTest::newRow(edit) << edit;
    }
    void tabLeavesTheGridOnlyAtItsEnds() {
        QFETCH(QString, edit);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        auto* grid = new Grid(&window);
        auto* after = new QLineEdit(&window);
        for (QWidget* w :
             {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
            layout->addWidget(w);
        grid->setFormatString("^CH|^RX|^Mode");
        // Three rows whose two data cells start as "Wide", the text shows() expects when nothing
        // is edited.
        for (int r = 1; r <= 3; ++r) grid->addItem(QString::number(r) + "\tWide\tWide", r);
        // Only the list rows give both data columns a list to pick from; the other rows keep line
        // editors.
        if (edit.contains("list"))
            for (int c : {1, 2}) grid->setColComboList(c, "Wide|Narrow");
        // In Keyboard mode the mouse click below only picks the start cell and opens no editor.
        grid->setEditMode(Grid::EditMode::Keyboard);
        QSignalSpy stored(grid, &Grid::afterEdit);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        using Cell = std::pair<int, int>;
        auto cell = [&] { return Cell(grid->row(), grid->col()); };
        // Opens the current cell's edit and changes its value, as the row says.
        const QString changed = edit == "line" ? "7" : "Narrow";
        auto change = [&] {
            if (edit == "none") return;
            testsupport::press(Qt::Key_F2);
            QVERIFY(grid->isEditing());
            if (edit == "line") {
                testsupport::typeKeys("7");
            } else if (edit == "list") {
                testsupport::typeKeys("N");
            } else {
                auto* list = qobject_cast<QComboBox*>(grid->editor());
                QVERIFY(list);
                testsupport::press(Qt::Key_F4);
                QTRY_VERIFY(list->view()->isVisible());
                testsupport::press(Qt::Key_Down);
            }
        };
        // True when the cell holds the text change() leaves there, or the untouched "Wide" when
        // nothing is edited.
        auto shows = [&](int row, int col) {
            return grid->textMatrix(row, col) == (edit == "none" ? QString("Wide") : changed);
        };

        QTest::mouseClick(grid->container(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
        // From (1,1), Tab moves right to (1,2), the last column of row 1.
        testsupport::press(Qt::Key_Tab);
        QCOMPARE(cell(), Cell(1, 2));
        change();
        // Tab from the last column of a row wraps to column 1 of the next row, storing the open
        // edit first, so (1,2) shows the change.
        testsupport::press(Qt::Key_Tab);
        QVERIFY(!grid->isEditing());
        QVERIFY(shows(1, 2));
        QCOMPARE(cell(), Cell(2, 1));
        change();
        // Shift+Tab from column 1 goes back to the last column of the row above, after storing.
        testsupport::press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(shows(2, 1));
        QCOMPARE(cell(), Cell(1, 2));

        // Ctrl+End jumps to the last cell, (3,2), the one a Tab leaves the grid from.
        testsupport::press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(cell(), Cell(3, 2));
        change();
        // Tab from the last cell hands focus to the next line edit; focus moves through the event
        // loop, hence the wait.
        testsupport::press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), after);
        QVERIFY(!grid->isEditing());
        QVERIFY(shows(3, 2));
        // Shift+Tab from that line edit comes back into the grid with (3,2) still current.
        testsupport::press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), grid->view());
        QCOMPARE(cell(), Cell(3, 2));

        // Ctrl+Home goes to the first data cell, (1,1), which the Tab below comes back to.
        testsupport::press(Qt::Key_Home, Qt::ControlModifier);
        change();
        // Shift+Tab from the first cell leaves the grid for the line edit before it, again storing
        // the edit first.
        testsupport::press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), before);
        QVERIFY(!grid->isEditing());
        QVERIFY(shows(1, 1));
        testsupport::press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid->view());
        QCOMPARE(cell(), Cell(1, 1));
        // Edits were stored at (1,2), (2,1), (3,2) and (1,1): four afterEdit signals, or none when
        // nothing was edited.
        QCOMPARE(stored.count(), edit == "none" ? 0 : 4);
    }

    // A list to type into takes the text typed, also where it begins an
    // item: no item completes it, and none is added.
    void aListToTypeIntoTakesTheTextAsTyped() {
        Fixture f;
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        f.grid.setColComboList(1, "|Wide|Narrow");
        f.grid.setEditMode(Grid::EditMode::Keyboard);
        f.clickCell(2, 1);
        // The click made (2,1) current in Keyboard mode, so "N" opens the editor and "a" follows
        // it.
        testsupport::typeKeys("Na");
        testsupport::press(Qt::Key_Return);
        QTRY_VERIFY(!f.grid.isEditing());
        QCOMPARE(f.grid.textMatrix(2, 1), QString("Na"));
        // -1 because "Na" matches no item in full, and nothing was added to the list.
        QCOMPARE(f.grid.comboIndex(), -1);
        QCOMPARE(after.count(), 1);
    }

    // A decimal column rounds the number it shows as the program rounds a
    // number it stores, halves to the even neighbour, so a cell shows what a
    // store of its text keeps.
    void displayRoundsHalvesToEven() {
        Fixture f;
        f.grid.setColDataType(1, Grid::DataType::Decimal);
        f.grid.setColFormat(1, "###.#");
        // One place: 350.05 lies halfway and goes to the even 350.0, shown as "350" with the
        // optional digit and the point dropped; 1000.25 goes down to 1000.2 and 1000.75 up to
        // 1000.8, 2 and 8 being even; a minus sign does not change the rule.
        const std::pair<const char*, const char*> cases[] = {
            {"350.05", "350"}, {"1000.25", "1000.2"}, {"1000.75", "1000.8"}, {"-1000.25", "-1000.2"}};
        for (const auto& [text, shown] : cases) {
            f.grid.setTextMatrix(1, 1, text);
            QCOMPARE(f.grid.displayText(1, 1), QString(shown));
        }
    }

    void clickReportsTheMouseCell() {
        Fixture f;
        // A press and release emits click once; mouseRow and mouseCol then hold the cell under the
        // mouse, and the click also makes that cell current.
        QSignalSpy clicks(&f.grid, &Grid::click);
        f.clickCell(3, 2);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(f.grid.mouseRow(), 3);
        QCOMPARE(f.grid.mouseCol(), 2);
        QCOMPARE(f.grid.row(), 3);
        QCOMPARE(f.grid.col(), 2);
        // The header column is column 0.
        auto* header = f.grid.view()->verticalHeader();
        // Section 1 of the vertical header is the view's second row, grid row 2; the click lands
        // three pixels below its top edge and gives mouse column 0.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->width() / 2, header->sectionViewportPosition(1) + 3));
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(f.grid.mouseRow(), 2);
        QCOMPARE(f.grid.mouseCol(), 0);
    }

    void clickOnCurrentCellEditsInKeyboardMouseMode() {
        Fixture f;
        f.grid.setEditMode(Grid::EditMode::KeyboardMouse);
        // The first click only makes (3,2) current; the second, on the now current cell, opens the
        // editor.
        f.clickCell(3, 2);
        QVERIFY(!f.grid.isEditing());
        f.clickCell(3, 2);
        QVERIFY(f.grid.isEditing());
    }

    // A double click whose first click opened an editor is the grid's
    // double click; the editor is closed without storing. A busy machine
    // may hear the second click long after the first: the system called it
    // a double click, and so it stays.
    void doubleClickOverAnEditorOpenedByTheClick_data() {
        QTest::addColumn<int>("lateMs");
        QTest::newRow("at once") << 0;
        // Sleeping 200 ms past the platform's double-click interval; the event is still sent as a
        // double click, so this row checks that the grid goes by the event type and not by the
        // time since the first click.
        QTest::newRow("heard late") << QApplication::doubleClickInterval() + 200;
    }
    void doubleClickOverAnEditorOpenedByTheClick() {
        QFETCH(int, lateMs);
        Fixture f;
        QSignalSpy doubles(&f.grid, &Grid::doubleClick);
        QSignalSpy after(&f.grid, &Grid::afterEdit);
        // Every click opens an editor on the current cell, so the first click of the double click
        // leaves one open.
        connect(&f.grid, &Grid::click, &f.grid, [&] { f.grid.editCell(); });
        f.clickCell(2, 1);
        QVERIFY(f.grid.isEditing());
        // Blocks the thread, so no events are handled during the delay.
        QThread::msleep(static_cast<unsigned long>(lateMs));
        QWidget* editor = f.grid.editor();
        // The second press of the double click lands on the new editor.
        const QPointF at = editor->rect().center();
        // Sent straight to the editor as a double-click event with no press before it, as the
        // system sends the second press of a double click.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, editor->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(editor, &second);
        // The grid reports one double click, closes the editor without storing, and keeps (2,1) as
        // the mouse cell.
        QCOMPARE(doubles.count(), 1);
        QVERIFY(!f.grid.isEditing());
        QCOMPARE(after.count(), 0);
        QCOMPARE(f.grid.mouseRow(), 2);
        QCOMPARE(f.grid.mouseCol(), 1);
    }

    // Both clicks of a double click on the open editor are the editor's.
    void doubleClickOnTheOpenEditorIsTheEditors() {
        Fixture f;
        QSignalSpy doubles(&f.grid, &Grid::doubleClick);
        connect(&f.grid, &Grid::click, &f.grid, [&] { f.grid.editCell(); });
        f.clickCell(2, 1);
        QWidget* editor = f.grid.editor();
        QVERIFY(editor);
        // As the system delivers it: press, release, press, double click, release.
        QTest::mouseClick(editor, Qt::LeftButton);
        QTest::mousePress(editor, Qt::LeftButton);
        QTest::mouseDClick(editor, Qt::LeftButton);
        QTest::mouseRelease(editor, Qt::LeftButton);
        // The editor keeps every one of these clicks: no grid double click, and the same editor
        // stays open.
        QCOMPARE(doubles.count(), 0);
        QVERIFY(f.grid.isEditing());
        QCOMPARE(f.grid.editor(), editor);
    }

    void doubleClickOnACell() {
        Fixture f;
        QSignalSpy doubles(&f.grid, &Grid::doubleClick);
        QSignalSpy clicks(&f.grid, &Grid::click);
        // A double click on a cell with no editor open is reported once, with that cell as the
        // mouse cell.
        QTest::mouseDClick(f.grid.container(), Qt::LeftButton, {}, f.centre(4, 3));
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(f.grid.mouseRow(), 4);
        QCOMPARE(f.grid.mouseCol(), 3);
    }
};

// QTEST_MAIN supplies main, builds the QApplication the widgets need and runs each private slot, a
// data-driven slot once per row of its _data slot.
QTEST_MAIN(GridTest)
#include "GridTest.moc"
