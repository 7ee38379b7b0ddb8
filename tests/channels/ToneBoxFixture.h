#pragma once
// The program as the tone drop-down's tests start it, in a language, with a
// few channels of its own, and what a user does in its channel grid.
#include "app/DataFile.h"
#include "channels/ChMem.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/frmChMem.h"
#include "model/ImageMap.h"
#include "model/Model.h"

#include "tests/program/ProgramFixture.h"
#include "tests/support/GridClicks.h"
#include "tests/support/QuickClicks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QThread>
#include <QtTest>

#include <cstdint>
#include <vector>

namespace toneboxtest {

using channels::ColName;
using channels::ColRxFre;
using channels::ColRxTone;
using channels::ColTxFre;
using channels::ColTxTone;
using testsupport::press;
using testsupport::typeKeys;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t Off = 0xFFFF;

inline model::ModelState& m() {
    return model::state();
}

// A channel record at 430.125 MHz + ch x 12.5 kHz, transmit = receive.
inline void putChannel(model::Image& image, int ch, std::uint16_t rxTone, std::uint16_t txTone) {
    const std::size_t r = model::map::ChRecordAddr(ch);
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(r), 16, 0x00);
    std::int32_t f = 43012500 + 1250 * ch;
    for (std::size_t at : {r, r + 4}) {
        std::int32_t rest = f;
        for (std::size_t i = 0; i < 4; ++i, rest /= 100)
            image[at + i] = static_cast<std::uint8_t>((rest % 100 / 10) << 4 | rest % 10);
    }
    image[r + 8] = static_cast<std::uint8_t>(rxTone & 0xFF);
    image[r + 9] = static_cast<std::uint8_t>(rxTone >> 8);
    image[r + 10] = static_cast<std::uint8_t>(txTone & 0xFF);
    image[r + 11] = static_cast<std::uint8_t>(txTone >> 8);
}

// A tone the user types, and the code its record then holds.
struct Typed {
    const char* keys;
    const char* stored;
    std::uint8_t low, high;
};

// The program in a language, its default image holding channels 1-4 with
// both tones off, channel 5 with only a transmit tone of 67.0 Hz, and
// channels 6 to lastChannel with both tones off.
struct Program : programtest::StartedProgram {
    testsupport::ClickPause pause;

    explicit Program(int lang, int lastChannel = 5)
        : programtest::StartedProgram(lang, [lastChannel](model::Image& image) {
              for (int ch = 1; ch <= 4; ++ch) putChannel(image, ch, Off, Off);
              putChannel(image, 5, Off, 670);
              for (int ch = 6; ch <= lastChannel; ++ch) putChannel(image, ch, Off, Off);
          }) {
        // The main window's last layout of its start-up shows the channel
        // window again, which would take the keys from a cell being typed.
        QCoreApplication::processEvents();
    }

    platform::Grid& grid() const { return *chMem->channelPage().vsfgGridCh; }
    QComboBox& box() const { return *chMem->channelPage().cboGridChCtdcs; }
    Bytes tones(int ch, const model::Image& image = m().IicDat) const {
        const auto at = image.begin() + static_cast<std::ptrdiff_t>(model::map::ChRecordAddr(ch) + 8);
        return {at, at + 4};
    }
    // What the user sees in a cell.
    QString shown(int row, int col) const { return grid().displayText(row, col); }
    // The image a Save, clicked on the toolbar and answered Yes, stored in
    // a new file.
    model::Image saved() {
        const std::string file = home.file("Data/saved.LDat");
        dialogs.answers.push_back(platform::AnswerYes);
        dialogs.files.push_back(file);
        programtest::click(*main, "FileSave");
        model::Image image{};
        app::ReadDataFile(file, image);
        return image;
    }

    QPoint centre(int row, int col) const {
        grid().showCell(row, col);
        return grid().cellRect(row, col).center();
    }
    void click(int row, int col) { testsupport::clickCell(grid(), row, col, pause); }
    // As the system delivers it: the second press, the double click and
    // the release go to what the first click opened under the pointer.
    // lateMs: how long after the first click a busy program hears the second.
    void doubleClick(int row, int col, int lateMs = 0) {
        click(row, col);
        QThread::msleep(static_cast<unsigned long>(lateMs));
        const QPoint at = centre(row, col);
        QWidget* target = grid().container()->childAt(at);
        if (!target) target = grid().container();
        const QPoint local = target->mapFrom(grid().container(), at);
        QTest::mousePress(target, Qt::LeftButton, {}, local);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(local), target->mapToGlobal(QPointF(local)),
                           Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(target, &second);
        QTest::mouseRelease(target, Qt::LeftButton, {}, local);
        pause.clicked();
    }
    void shownSelected(const QString& tone) const {
        QVERIFY(box().isVisible());
        QCOMPARE(box().currentText(), tone);
        QCOMPARE(box().lineEdit()->selectedText(), tone);
    }
    // Both tones of channel ch are the typed one, in the table, the cells
    // and the record.
    void stored(int ch, const Typed& t) const {
        QCOMPARE(m().ChCtdcs[ch][0], std::string(t.stored));
        QCOMPARE(m().ChCtdcs[ch][1], std::string(t.stored));
        QCOMPARE(grid().textMatrix(ch, ColRxTone), QString(t.stored));
        QCOMPARE(grid().textMatrix(ch, ColTxTone), QString(t.stored));
        QCOMPARE(tones(ch), (Bytes{t.low, t.high, t.low, t.high}));
    }
    // F4 opens the drop-down's list; the tone is clicked in it.
    void pick(const QString& tone) const {
        const int found = box().findText(tone);
        QVERIFY2(found >= 0, qPrintable(tone));
        press(Qt::Key_F4);
        testsupport::clickInOpenList(box(), found);
    }
};

const Typed kTyped[] = {{"100", "100.0", 0xE8, 0x03}, {"D047N", "D047N", 0x27, 0x28}};

const Bytes kNoTones(4, 0xFF);
const Bytes k1365Both{0x55, 0x05, 0x55, 0x05};

// The three languages and their off tone.
inline void languages() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("off");
    QTest::newRow("Simplified Chinese") << 1 << QString::fromUtf8("无");
    QTest::newRow("Traditional Chinese") << 2 << QString::fromUtf8("無");
    QTest::newRow("English") << 3 << QString("None");
}

} // namespace toneboxtest
