// The channel grid under the interface lock as a user sees it: the lock
// paints the selection in the grid's own colour, and a cell clicked there
// keeps its text readable, in each language.
#include "channels/ChMem.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/frmChMem.h"

#include "tests/program/ProgramFixture.h"
#include "tests/support/GridClicks.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/QuickClicks.h"

#include <QImage>
#include <QtTest>

#include <map>

using channels::ColRxFre;

namespace {

// How many pixels inside a cell (off its edges and focus frame) stand out
// from the colour most of them have: the text's ink.
int inkIn(platform::Grid& grid, int row, int col) {
    const QRect cell = grid.cellRect(row, col).adjusted(3, 3, -3, -3);
    const QImage shot = grid.container()->grab(cell).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, ground = rgb;
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (std::abs(qGray(shot.pixel(x, y)) - qGray(ground)) > 80) ++ink;
    return ink;
}

} // namespace

class LockedGridWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aClickedCellKeepsItsTextReadable_data() { testsupport::languageRows(); }
    void aClickedCellKeepsItsTextReadable() {
        QFETCH(int, lang);
        programtest::StartedProgram p(lang);
        platform::Grid& grid = *p.chMem->channelPage().vsfgGridCh;
        testsupport::ClickPause pause;
        testsupport::clickCell(grid, 2, ColRxFre, pause); // an empty channel: its edit opens
        QVERIFY(grid.isEditing());
        testsupport::typeKeys("435.0125");
        testsupport::press(Qt::Key_Return);
        QTRY_VERIFY(!grid.isEditing());
        testsupport::clickCell(grid, 4, 11, pause);
        if (grid.isEditing()) testsupport::press(Qt::Key_Escape);

        programtest::choose(*p.main, "mnuLockFace");
        QCOMPARE(grid.selectionColor(), grid.backColor());
        QVERIFY(!grid.displayText(2, ColRxFre).isEmpty());
        const int unselected = inkIn(grid, 2, ColRxFre);
        QVERIFY(unselected > 0);
        testsupport::clickCell(grid, 2, ColRxFre, pause);
        QCOMPARE(grid.row(), 2);
        QVERIFY(!grid.isEditing());
        const int clicked = inkIn(grid, 2, ColRxFre);
        QVERIFY2(clicked * 10 >= unselected * 8,
                 qPrintable(QString("%1 of %2").arg(clicked).arg(unselected)));
        QVERIFY2(p.errors.tags.empty(), p.reported().c_str());
    }
};

QTEST_MAIN(LockedGridWindowTest)
#include "LockedGridWindowTest.moc"
