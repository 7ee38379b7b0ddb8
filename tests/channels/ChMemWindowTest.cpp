// The channel window as the program opens it, in the main window at its
// start size, driven by mouse and key events: what each edit leaves in the
// grid, the channel table and the channel records, band presets, File New
// and Open, and the lock.
#include "channels/AlignmentAccessHost.h"
#include "channels/ChMem.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/frmChMem.h"
#include "channels/ui/frmCustomFre.h"
#include "model/Bands.h"
#include "model/ImageMap.h"
#include "model/Model.h"
#include "model/NameFields.h"

#include "app/DataFile.h"
#include "app/Shell.h"
#include "link/ui/frmCommun.h"
#include "platform/ui/QtDialogs.h"
#include "shell/FileCommands.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/GridClicks.h"
#include "tests/support/QuickClicks.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

using channels::ColName;
using channels::ColRxFre;
using channels::ColRxTone;
using channels::ColTxFre;
using channels::ColTxTone;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr long OtherBand = 0x000040C0;
constexpr long Band1 = 0x00FF0000;

model::ModelState& m() {
    return model::state();
}

// Packed BCD, lowest digit pair first.
void putFre(model::Image& image, std::size_t at, std::int32_t f) {
    // Four bytes hold eight decimal digits, so f must lie in 0 to 99999999; higher digits are
    // dropped. Example: 44550000 gives the pairs 00, 00, 55, 44 and so the bytes 0x00 0x00 0x55
    // 0x44, the bcd column of the first typingFrequencies row.
    for (int i = 0; i < 4; ++i) {
        const int pair = f % 100;
        f /= 100;
        // The tens digit goes in the high nibble and the units in the low one, so pair 43 becomes
        // 0x43.
        image[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((pair / 10) << 4 | (pair % 10));
    }
}

// A channel record as the radio keeps it: frequencies, tone codes, option
// bits clear and a name of alphabet codes.
void putChannel(model::Image& image, int ch, std::int32_t rx, std::int32_t tx, std::uint16_t tone,
                const Bytes& name) {
    // The 16-byte record is cleared first, so every option bit starts off whatever the default
    // image held there.
    const std::size_t r = model::map::ChRecordAddr(ch);
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(r), 16, 0x00);
    putFre(image, r, rx);
    putFre(image, r + 4, tx);
    // The same tone code goes to both tone fields, low byte first, so receive and transmit tones
    // start equal; 885 would be written as 0x75 0x03, the bytes tonesFromTheListAndTyped expects.
    for (std::size_t at : {r + 8, r + 10}) {
        image[at] = static_cast<std::uint8_t>(tone & 0xFF);
        image[at + 1] = static_cast<std::uint8_t>(tone >> 8);
    }
    // The name goes to its own area apart from the record; its length is not checked, so callers
    // pass exactly six codes.
    std::copy(name.begin(), name.end(),
              image.begin() + static_cast<std::ptrdiff_t>(model::map::ChNameAddr(ch)));
}

// Channels 1 to count in 400-470 MHz.
void addChannels(model::Image& image, int count) {
    for (int ch = 1; ch <= count; ++ch) {
        // Frequencies are in 10 Hz units: channel 1 gets 43012500, shown as 430.125. Every fourth
        // channel transmits 500000 higher, so channel 4 receives on 43050000 and transmits on
        // 43550000, shown as 435.5.
        const std::int32_t rx = 43000000 + 12500 * ch;
        // Every third channel gets tone code 0x2813 and the others get 670 + 10 * ch (channel 2:
        // 690, shown as 69.0); the last two name codes are the tens and units of ch, which is how
        // row 12 shows CH-012.
        putChannel(image, ch, rx, ch % 4 == 0 ? rx + 500000 : rx, ch % 3 == 0 ? 0x2813 : 670 + 10 * ch,
                   {12, 17, 43, 0, static_cast<std::uint8_t>(ch / 10), static_cast<std::uint8_t>(ch % 10)});
    }
}

// The shipped default image with count channels.
model::Image imageWithChannels(const std::string& defaultImage, int count) {
    // The data file is read into a zeroed image before the channels are laid over it.
    model::Image image{};
    app::ReadDataFile(defaultImage, image);
    addChannels(image, count);
    return image;
}

// The program started as a user starts it, with a dozen channels in its
// default image: the main window at its start size, the channel window in
// it.
struct Window : programtest::StartedProgram {
    // The channel window and the started program's error tags, aliased for the tests; pause is
    // waited on before each click and marked after it.
    channels::frmChMem* w = chMem;
    std::vector<std::string>& reported = errors.tags;
    testsupport::ClickPause pause;

    // Language 3 unless a test asks for another; the hook given to StartedProgram adds channels 1
    // to 12 to the image it receives.
    explicit Window(int lang = 3)
        : programtest::StartedProgram(lang, [](model::Image& image) { addChannels(image, 12); }) {}

    platform::Grid& grid() { return *w->channelPage().vsfgGridCh; }
    QString cell(int row, int col) { return grid().textMatrix(row, col); }
    QColor colour(int row, int col) { return grid().cellForeColor(row, col); }
    // Reads straight from the model's image, not from the grid, so tests check the bytes an edit
    // stored rather than the text shown.
    Bytes record(int ch) {
        const auto at = m().IicDat.begin() + static_cast<std::ptrdiff_t>(model::map::ChRecordAddr(ch));
        return {at, at + 16};
    }
    Bytes name(int ch) {
        const auto at = m().IicDat.begin() + static_cast<std::ptrdiff_t>(model::map::ChNameAddr(ch));
        return {at, at + 6};
    }

    // Clicks one cell as the user does.
    void click(int row, int col) { testsupport::clickCell(grid(), row, col, pause); }
    // The cell is scrolled into view first so that its centre is a point inside the container the
    // events go to.
    void doubleClick(int row, int col) {
        pause.wait();
        grid().showCell(row, col);
        const QPoint at = grid().cellRect(row, col).center();
        QTest::mouseClick(grid().container(), Qt::LeftButton, {}, at);
        // The second press lands on whatever the first click opened there.
        QWidget* target = grid().container()->childAt(at);
        // If nothing opened under the point, the double click goes to the container itself.
        if (!target) target = grid().container();
        // The point is mapped into the target's own coordinates because the event is sent to it
        // directly, not routed from the container.
        const QPointF local = target->mapFrom(grid().container(), at);
        QMouseEvent second(QEvent::MouseButtonDblClick, local, target->mapToGlobal(local), Qt::LeftButton,
                           Qt::LeftButton, {});
        QApplication::sendEvent(target, &second);
        pause.clicked();
    }
    // Clicks a cell and types into the editor the click opened.
    bool type(int row, int col, const QString& text) {
        click(row, col);
        QWidget* editor = grid().editor();
        // A click that opens no editor, as under the lock, returns false without typing anything.
        if (!editor) return false;
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the edit; the wait ends once the grid has closed its editor, and its
        // result is what callers verify.
        return QTest::qWaitFor([this] { return !grid().isEditing(); });
    }
};

} // namespace

// Each test builds its own Window, so each one starts from its own started program with the same
// twelve channels.
class ChMemWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startUpShowsTheDefaultImage() {
        Window t;
        // Entry 7 of the 15 in the band list is 400 - 470 MHz, and the last entry is Custom.
        QCOMPARE(t.w->windowTitle(), QString("400 - 470 MHz"));
        QCOMPARE(t.w->channelPage().cboFrequency->currentIndex(), 7);
        QCOMPARE(t.w->channelPage().cboFrequency->count(), 15);
        QCOMPARE(t.w->channelPage().cboFrequency->itemText(14), QString("Custom"));
        // One header row plus 256 channel rows, and 19 columns with the row numbers in column 0,
        // so row 256 reads 256 there.
        QCOMPARE(t.grid().rows(), 257);
        QCOMPARE(t.grid().cols(), 19);
        QCOMPARE(t.cell(0, 1), QString("RX Freq"));
        QCOMPARE(t.cell(0, 18), QString("Talk Around"));
        QCOMPARE(t.cell(256, 0), QString("256"));
        QCOMPARE(t.cell(1, ColRxFre), QString("430.125"));
        QCOMPARE(t.cell(1, ColRxTone), QString("68.0"));
        QCOMPARE(t.cell(3, ColRxTone), QString("D023N"));
        QCOMPARE(t.cell(4, ColTxFre), QString("435.5"));
        QCOMPARE(t.cell(12, ColName), QString("CH-012"));
        QCOMPARE(t.cell(12, 6), QString("High"));
        // 430.125 lies outside band 1, so it takes the other-band colour; row 13 is past the
        // twelve channels and stays empty.
        QCOMPARE(t.colour(1, ColRxFre), platform::colorFromNumber(OtherBand));
        QCOMPARE(t.cell(13, ColRxFre), QString());
        QCOMPARE(m().IicDat[model::map::ModelByte], std::uint8_t(0));
        // The tone drop-down is already filled at start, but it stays hidden until a tone cell is
        // clicked.
        QVERIFY(t.w->channelPage().cboGridChCtdcs->isHidden());
        QCOMPARE(t.w->channelPage().cboGridChCtdcs->count(), 261);
        QVERIFY(t.reported.empty());
    }

    // Every column fits its header and its option texts in the grid's font.
    void columnsFitTheirTexts() {
        QStringList tooNarrow;
        for (int lang : {1, 2, 3}) {
            Window t(lang);
            // Widths are measured in the grid view's own font, once per language, since the header
            // and option texts change with the language.
            QFontMetrics metrics(t.grid().view()->font());
            for (int c = 0; c < t.grid().cols(); ++c) {
                int widest = metrics.horizontalAdvance(t.cell(0, c));
                // Option columns also hold list texts, measured from index 3 of ChColList on; the
                // name column is left out.
                if (c >= channels::FirstOptionCol && c != ColName)
                    for (std::size_t k = 3; k < model::ChColListItems; ++k)
                        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(
                                                      m().ChColList[static_cast<std::size_t>(c)][k])));
                // Grid column 0 is the view's vertical header, so grid column c is view column c -
                // 1.
                const int width =
                    c == 0 ? t.grid().view()->verticalHeader()->width() : t.grid().view()->columnWidth(c - 1);
                // A 10-pixel margin is required; the message gives the needed width in twips at 15
                // per pixel, so a 90-pixel text needs (90 + 10) * 15 = 1500.
                if (widest + 10 > width)
                    tooNarrow << QString("language %1 column %2 needs %3 twips")
                                     .arg(lang)
                                     .arg(c)
                                     .arg((widest + 10) * 15);
            }
        }
        QVERIFY2(tooNarrow.isEmpty(), qPrintable(tooNarrow.join("; ")));
    }

    void typingFrequencies_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("bcd");
        // Each row gives the text typed, the value stored in 10 Hz units, the text shown, and the
        // record's four BCD bytes, lowest digit pair first.
        QTest::newRow("inside band 2") << "445.5" << 44550000 << "445.5" << QByteArray("\x00\x00\x55\x44", 4);
        // 435.0031 is stored as 43500250, shown as 435.0025; its pairs 50, 02, 50, 43 give the
        // expected bytes.
        QTest::newRow("off the raster")
            << "435.0031" << 43500250 << "435.0025" << QByteArray("\x50\x02\x50\x43", 4);
        // Values outside the bands are clamped to the window's 400 - 470 MHz band: 300 becomes
        // 40000000, and 470 becomes 46999500, the highest value it stores.
        QTest::newRow("below both bands") << "300" << 40000000 << "400" << QByteArray("\x00\x00\x00\x40", 4);
        QTest::newRow("above both bands")
            << "470" << 46999500 << "469.995" << QByteArray("\x00\x95\x99\x46", 4);
    }
    void typingFrequencies() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QByteArray, bcd);
        Window t;
        // A new channel in an empty row.
        QVERIFY(t.type(20, ColRxFre, typed));
        // Typing only the receive frequency also sets transmit to the same value, sets the tone to
        // None and names the row CH-020.
        QCOMPARE(m().ChInfo[20][ColRxFre], stored);
        QCOMPARE(m().ChInfo[20][ColTxFre], stored);
        QCOMPARE(t.cell(20, ColRxFre), shown);
        QCOMPARE(t.cell(20, ColTxFre), shown);
        QCOMPARE(t.colour(20, ColRxFre), platform::colorFromNumber(OtherBand));
        QCOMPARE(t.cell(20, ColRxTone), QString("None"));
        QCOMPARE(t.cell(20, ColName), QString("CH-020"));
        const Bytes r = t.record(20);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.data()), 4), bcd);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.data() + 4), 4), bcd);
        // The name ends with the tens and units of the channel, 2 and 0, the same layout
        // addChannels uses.
        QCOMPARE(t.name(20), (Bytes{12, 17, 43, 0, 2, 0}));
        // After the edit the cursor moves on to the transmit frequency column.
        QCOMPARE(t.grid().row(), 20);
        QCOMPARE(t.grid().col(), ColTxFre);
    }

    void aFrequencyInsideBand1TakesItsColour() {
        Window t;
        // Band 1 as a band of its own (the refresh keeps it a placeholder).
        m().ValidFreRange[0] = 13600000;
        m().ValidFreRange[1] = 17399500;
        m().ValidFreRange[3] = 17400000;
        // 150.0125 is now inside band 1, so it is stored as typed, 15001250, instead of being
        // clamped into 400 - 470 MHz.
        QVERIFY(t.type(2, ColRxFre, "150.0125"));
        QCOMPARE(m().ChInfo[2][ColRxFre], 15001250);
        QCOMPARE(t.colour(2, ColRxFre), platform::colorFromNumber(Band1));
    }

    void textThatIsNoNumberDeletesTheChannel() {
        Window t;
        // Text that parses as no number empties every column of the row.
        QVERIFY(t.type(5, ColRxFre, "gone"));
        for (int c = 1; c < t.grid().cols(); ++c) {
            QCOMPARE(t.cell(5, c), QString());
            // -1 marks an empty table entry; the cells take colour 0, and the record's two
            // frequency fields become 0xFF.
            QCOMPARE(m().ChInfo[5][c], -1);
        }
        QCOMPARE(t.colour(5, ColRxFre), platform::colorFromNumber(0));
        QCOMPARE(t.colour(5, 6), platform::colorFromNumber(0));
        const Bytes r = t.record(5);
        QCOMPARE(Bytes(r.begin(), r.begin() + 8), Bytes(8, 0xFF));
        // The next row is untouched.
        QCOMPARE(m().ChInfo[6][ColRxFre], 43075000);
    }

    void tonesFromTheListAndTyped() {
        Window t;
        // A click on a tone cell lays the drop-down exactly over that cell, preset to channel 2's
        // tone 690, and records which tone column is being edited.
        t.click(2, ColRxTone);
        QComboBox* box = t.w->channelPage().cboGridChCtdcs;
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), t.grid().cellRect(2, ColRxTone));
        QCOMPARE(box->currentText(), QString("69.0"));
        QCOMPARE(channels::chMem().CtdcsEditCol, ColRxTone);
        // The user picks 88.5 Hz from the list.
        programtest::chooseEntry(box, "88.5");
        QVERIFY(box->isHidden());
        // A pick from the list sets both tones; each field stores 885 = 0x0375 low byte first.
        QCOMPARE(t.cell(2, ColRxTone), QString("88.5"));
        QCOMPARE(t.cell(2, ColTxTone), QString("88.5"));
        const Bytes chosen = t.record(2);
        QCOMPARE(Bytes(chosen.begin() + 8, chosen.begin() + 12), (Bytes{0x75, 0x03, 0x75, 0x03}));

        // The user types an inverted DCS code and clicks another cell.
        t.click(2, ColTxTone);
        QVERIFY(box->isVisible());
        QTest::keyClicks(box->lineEdit(), "023i");
        // Typed text stays pending until focus leaves the box; clicking another cell commits it as
        // D023I, to the transmit tone only.
        t.click(7, ColName);
        QCOMPARE(t.cell(2, ColTxTone), QString("D023I"));
        QCOMPARE(t.cell(2, ColRxTone), QString("88.5"));
        QCOMPARE(m().ChCtdcs[2][1], "D023I");
        const Bytes typed = t.record(2);
        QCOMPARE(Bytes(typed.begin() + 10, typed.begin() + 12), (Bytes{0x13, 0xA8}));
        // After the commit no tone column is being edited.
        QCOMPARE(channels::chMem().CtdcsEditCol, 0);
    }

    void aNameWithCharactersOutsideTheAlphabet() {
        Window t;
        QVERIFY(t.type(3, ColName, "ab!c?"));
        const Bytes n = t.name(3);
        QCOMPARE(Bytes(n.begin(), n.begin() + 3), (Bytes{10, 11, 12}));
        QCOMPARE(Bytes(n.begin(), n.end()), Bytes(m().ChNameDat[3].begin(), m().ChNameDat[3].begin() + 6));
        QVERIFY(t.cell(3, ColName).startsWith("ABC"));
        QVERIFY(!t.cell(3, ColName).contains('!'));
    }

    void optionsFromTheListAndByDoubleClick() {
        Window t;
        t.click(3, 8);
        // Option column 8 opens a combo box as its cell editor, with three choices.
        auto* list = qobject_cast<QComboBox*>(t.grid().editor());
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        programtest::chooseEntry(list, 2);
        QVERIFY(!t.grid().isEditing());
        QCOMPARE(t.cell(3, 8), QString("EOT"));
        QCOMPARE(m().ChInfo[3][8], 2);
        // The chosen index lands in the low two bits of record byte 12.
        QCOMPARE(t.record(3)[12] & 0x03, 0x02);
        // A double click on the option cell puts it back to 0 and leaves no editor open.
        t.doubleClick(3, 8);
        QCOMPARE(m().ChInfo[3][8], 0);
        QCOMPARE(t.cell(3, 8), QString("Off"));
        QVERIFY(!t.grid().isEditing());

        // Transmit off, then a double click copies the receive side back.
        QVERIFY(t.type(4, ColTxFre, "-"));
        QCOMPARE(t.cell(4, ColTxFre), QString());
        t.doubleClick(4, ColTxFre);
        QCOMPARE(t.cell(4, ColTxFre), QString("430.5"));
        QCOMPARE(m().ChInfo[4][ColTxFre], 43050000);

        // A double click on the receive tone copies the transmit tone; the
        // drop-down stays on the cell with the copied tone.
        t.doubleClick(3, ColRxTone);
        // Channel 3's transmit tone is the 0x2813 code from addChannels; after the copy it is the
        // receive tone as well.
        QVERIFY(t.w->channelPage().cboGridChCtdcs->isVisible());
        QCOMPARE(t.w->channelPage().cboGridChCtdcs->currentText(), QString("D023N"));
        QCOMPARE(m().ChCtdcs[3][0], "D023N");
    }

    void aPresetChangeLoadsTheDefaultImageWithoutAnOldTone() {
        Window t;
        // The frequency edit is not saved, and the tone typed next is never committed, before
        // preset 8 is chosen.
        QVERIFY(t.type(1, ColRxFre, "440")); // an unsaved edit
        t.click(2, ColRxTone);
        QTest::keyClicks(t.w->channelPage().cboGridChCtdcs->lineEdit(), "D754N"); // pending, not committed
        programtest::chooseEntry(t.w->channelPage().cboFrequency, 8);
        // The preset reloads the default image, so row 1 is back to 430.125 and the text typed
        // into row 2's drop-down is discarded.
        QCOMPARE(t.w->windowTitle(), QString("400 - 480 MHz"));
        QCOMPARE(m().ValidFreRange[7], 48000000);
        QCOMPARE(t.cell(1, ColRxFre), QString("430.125"));
        QCOMPARE(t.cell(2, ColRxTone), QString("69.0"));
        // Save and Write commit first: nothing stale is stored.
        const model::Image image = m().IicDat;
        // Calling the focus-loss handler by hand commits whatever the drop-down holds; that must
        // be 69.0, and the image must stay byte for byte the same.
        t.w->cboGridChCtdcs_LostFocus();
        QCOMPARE(m().ChCtdcs[2][0], "69.0");
        QVERIFY(m().IicDat == image);
    }

    void fileNewAndOpenShowTheNewImage() {
        Window t;
        // A file of our own with other channels.
        model::Image other = imageWithChannels(t.home.file("DefRadioSet.def"), 3);
        // Channel 2 moves to 460.125 with tone code 0xA813 and a name of repeated codes; the file
        // holds only channels 1 to 3.
        putChannel(other, 2, 46012500, 46012500, 0xA813, {23, 23, 23, 36, 36, 36});
        const std::string file = t.home.file("Data/other.LDat");
        app::WriteDataFile(file, other);

        t.click(2, ColRxTone);
        // A tone typed into the drop-down before the open must not survive it.
        QTest::keyClicks(t.w->channelPage().cboGridChCtdcs->lineEdit(), "100");
        // Opening the file refreshes the grid from the file's image and makes it the current file.
        shell::OpenFile(file, m());
        QCOMPARE(t.cell(2, ColRxFre), QString("460.125"));
        QCOMPARE(t.cell(2, ColRxTone), QString("D023I"));
        QCOMPARE(t.cell(2, ColName), QString("NNN   "));
        QCOMPARE(t.cell(4, ColRxFre), QString());
        QCOMPARE(app::shell().CurFilePath, file);
        // Committing now stores the file's D023I, not the pending 100.
        t.w->cboGridChCtdcs_LostFocus();
        QCOMPARE(m().ChCtdcs[2][0], "D023I");

        // The queued Yes answers the question NewFile asks, so the default image returns with its
        // twelve channels: row 2 at 43025000 and row 12 at 43150000.
        t.dialogs.answers.push_back(platform::AnswerYes);
        shell::NewFile(m());
        QCOMPARE(t.cell(2, ColRxFre), QString("430.25"));
        QCOMPARE(t.cell(12, ColRxFre), QString("431.5"));
        QCOMPARE(app::shell().CurFilePath, app::shell().DefFilePath);
    }

    void restoreDefaultsOpensTheDefaultsFile() {
        Window t;
        // The first file button makes the shipped defaults file the current file and shows its
        // contents.
        programtest::press(t.w->channelPage().cmdPc[0]);
        QCOMPARE(app::shell().CurFilePath, t.home.file("DefRadioSet.def"));
        QCOMPARE(t.cell(1, ColRxFre), QString()); // the shipped defaults hold no channel
    }

    void fifthButtonAsksTheAlignmentToolsAndChangesNothing() {
        Window t;
        const model::Image before = m().IicDat;
        QPushButton* fifth = t.w->channelPage().cmdPc[4];
        // Without the alignment tools (the channel window's library alone)
        // nothing happens.
        using Tools = platform::Host<channels::AlignmentAccessHost>;
        // set returns the host it replaces, so the real one is put back right after the press.
        channels::AlignmentAccessHost* tools = Tools::set(nullptr);
        // With no host registered, the press must do nothing and report nothing.
        programtest::press(fifth);
        Tools::set(tools);
        struct Alignment : channels::AlignmentAccessHost {
            void OpenAlignmentWindow() override { ++opened; }
            int opened = 0;
        } alignment;
        // Scoped keeps the fake registered until the end of the test; the second press must call
        // it exactly once.
        Tools::Scoped registered(alignment);
        programtest::press(fifth);
        QCOMPARE(alignment.opened, 1);
        // The button shows no text, and neither press touches the image or reports an error.
        QVERIFY(fifth->text().isEmpty());
        QVERIFY(m().IicDat == before);
        QVERIFY(t.reported.empty());
    }

    void deleteGroupChannelEmptiesEveryChannel() {
        Window t;
        // The second file button clears all 256 channels in the table and in the record and name
        // bytes.
        programtest::press(t.w->channelPage().cmdPc[1]);
        // The first channel, the last of the default twelve, and the last row.
        for (int ch : {1, 12, 256}) {
            QCOMPARE(t.cell(ch, ColRxFre), QString());
            QCOMPARE(m().ChInfo[ch][ColRxFre], model::NoFre);
            QCOMPARE(t.record(ch), Bytes(16, 0xFF));
            QCOMPARE(t.name(ch), Bytes(6, 0xFF));
        }
    }

    void theLockKeepsEveryEditOut() {
        Window t;
        // Lock through the main window's menu, then take copies of the table, the tones and the
        // image to compare after each edit attempt.
        programtest::choose(*t.main, "mnuLockFace");
        const auto table = m().ChInfo;
        const auto tones = m().ChCtdcs;
        const model::Image image = m().IicDat;

        // No cell opens, by mouse or by keyboard: nothing typed stays on screen.
        const QString shown = t.cell(2, ColRxFre);
        t.click(2, ColRxFre);
        QVERIFY(!t.grid().isEditing());
        // The click still moves the current cell and gives the view focus; only editing is
        // refused.
        QCOMPARE(t.grid().row(), 2);
        QCOMPARE(t.grid().col(), ColRxFre);
        QCOMPARE(QApplication::focusWidget(), t.grid().view());
        // Neither typing, F2 nor Return opens an editor or changes the cell's text.
        QTest::keyClicks(t.grid().view(), "4");
        QTest::keyClick(t.grid().view(), Qt::Key_F2);
        QVERIFY(!t.grid().isEditing());
        QVERIFY(!t.grid().editor());
        QTest::keyClick(t.grid().view(), Qt::Key_Return);
        QCOMPARE(t.cell(2, ColRxFre), shown);
        // A double click on an option cell and a click on a tone cell are refused too, and a
        // forced focus-loss commit finds nothing to store.
        t.doubleClick(3, 8);
        t.click(3, ColRxTone);
        QVERIFY(t.w->channelPage().cboGridChCtdcs->isHidden());
        t.w->cboGridChCtdcs_LostFocus();
        QVERIFY(m().ChInfo == table);
        QVERIFY(m().ChCtdcs == tones);
        QVERIFY(m().IicDat == image);
        // The file and band controls are disabled while the grid stays enabled, and its selection
        // is painted in its background colour.
        QVERIFY(!t.w->channelPage().fraPc0->isEnabled());
        QVERIFY(t.grid().isEnabled());
        QCOMPARE(t.grid().selectionColor(), t.grid().backColor());
    }

    void customBandCancelledChangesNothing() {
        Window t;
        QVERIFY(t.type(1, ColRxFre, "440"));
        const model::Image image = m().IicDat;
        // A zero-delay timer fires inside the modal dialog's event loop, which opens when Custom,
        // entry 14, is chosen below.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<channels::frmCustomFre*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The dialog opens with the current band's lower edge, 400.
            QCOMPARE(dialog->txtFreMin->text(), QString("400"));
            dialog->cmdCancel->click();
        });
        programtest::chooseEntry(t.w->channelPage().cboFrequency, 14);
        // Cancel leaves the image, the unsaved 440 in row 1, and the list on preset 7.
        QVERIFY(m().IicDat == image);
        QCOMPARE(t.cell(1, ColRxFre), QString("440"));
        QCOMPARE(t.w->channelPage().cboFrequency->currentIndex(), 7);
    }

    void customBandRefusesBadInputThenTakesAGoodOne() {
        Window t;
        // A non-default file path shows whether a refused band leaves the current file alone.
        app::shell().CurFilePath = "somewhere.LDat";
        QTimer::singleShot(0, [&t] {
            auto* dialog = qobject_cast<channels::frmCustomFre*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->txtFreMin->setText("150");
            // 150 to 150.5 is refused: the dialog stays open, one question is asked, and neither
            // the file path nor the band boxes change.
            dialog->txtFreMax->setText("150.5"); // no room for a channel
            dialog->cmdOk->click();
            QVERIFY(dialog->isVisible());
            QCOMPARE(t.dialogs.asked.size(), std::size_t(1));
            QCOMPARE(app::shell().CurFilePath, std::string("somewhere.LDat"));
            QCOMPARE(t.w->FreBandText(2), std::string("400.00000"));
            // The second try, 150 to 160, is accepted and closes the dialog.
            dialog->txtFreMax->setText("160");
            dialog->cmdOk->click();
        });
        programtest::chooseEntry(t.w->channelPage().cboFrequency, 14);
        QCOMPARE(t.w->windowTitle(), QString("Custom  150 - 160 MHz"));
        // The band is stored as 15000000 to 15999500, 500 below the 16000000 top, the same way 470
        // was stored as 46999500.
        QCOMPARE(m().ValidFreRange[4], 15000000);
        QCOMPARE(m().ValidFreRange[5], 15999500);
        // Taking a custom band also switches back to the default file path.
        QCOMPARE(app::shell().CurFilePath, app::shell().DefFilePath);
        // The default image's channels lie outside the new band.
        QCOMPARE(t.cell(1, ColRxFre), QString());
        // A frequency inside the new band is then stored as typed.
        QVERIFY(t.type(1, ColRxFre, "155"));
        QCOMPARE(m().ChInfo[1][ColRxFre], 15500000);
    }

    void theWindowDoesNotCloseUntilTheProgramDoes() {
        Window t;
        // Closing is refused until the shell's AppClosing flag is set.
        t.w->close();
        QVERIFY(t.w->isVisible());
        app::shell().AppClosing = 1;
        t.w->close();
        QVERIFY(!t.w->isVisible());
    }

    void insideTheMainWindow() {
        // Checks made through the main window: the shell's colour strings, the band in the main
        // title across a preset change and a resize, the lock, and commits of a pending tone.
        Window p(3);
        platform::Grid& grid = *p.chMem->channelPage().vsfgGridCh;
        QCOMPARE(grid.textMatrix(1, ColRxFre), QString("430.125"));
        QCOMPARE(grid.textMatrix(12, ColName), QString("CH-012"));
        // The shell keeps its colours as decimal strings; these two are OtherBand and Band1 in
        // decimal.
        QCOMPARE(app::shell().Band1Color, std::string("16711680"));
        QCOMPARE(app::shell().OtherBandColor, std::string("16576"));
        QCOMPARE(grid.cellForeColor(1, ColRxFre), platform::colorFromNumber(OtherBand));
        // The band the channel window holds shows in the title.
        QCOMPARE(p.main->windowTitle(), QString("VOLKAR Radio Software - [400 - 470 MHz]"));
        programtest::chooseEntry(p.chMem->channelPage().cboFrequency, 11);
        QCOMPARE(p.main->windowTitle(), QString("VOLKAR Radio Software - [470 - 520 MHz]"));
        // A resize must leave the title on the band chosen last.
        p.main->resize(p.main->size() + QSize(40, 30));
        QCoreApplication::processEvents();
        QCOMPARE(p.main->windowTitle(), QString("VOLKAR Radio Software - [470 - 520 MHz]"));
        // Back to preset 7, the band the default channels lie in.
        programtest::chooseEntry(p.chMem->channelPage().cboFrequency, 7);

        // The lock paints the selection in the grid's own colour and locks
        // the band and file controls; unlocking brings both back.
        const QColor designed = grid.selectionColor();
        programtest::choose(*p.main, "mnuLockFace");
        QCOMPARE(app::shell().FaceLockState, std::string("ShowLock"));
        QCOMPARE(grid.selectionColor(), grid.backColor());
        QVERIFY(!p.chMem->channelPage().fraPc0->isEnabled());
        programtest::choose(*p.main, "mnuLockFace");
        QCOMPARE(grid.selectionColor(), designed);
        QVERIFY(p.chMem->channelPage().fraPc0->isEnabled());

        // A receive tone typed into the drop-down and left pending.
        QComboBox& toneBox = *p.chMem->channelPage().cboGridChCtdcs;
        // Clicks a receive tone cell and types into the drop-down without committing.
        auto typeTone = [&](int row, const char* tone) {
            grid.showCell(row, ColRxTone);
            QTest::mouseClick(grid.container(), Qt::LeftButton, {}, grid.cellRect(row, ColRxTone).center());
            QVERIFY(toneBox.isVisible());
            QTest::keyClicks(toneBox.lineEdit(), tone);
        };

        // Locking commits a tone still in the drop-down, as Save does.
        typeTone(4, "136.5");
        programtest::choose(*p.main, "mnuLockFace");
        QCOMPARE(m().ChCtdcs[4][0], "136.5");
        const std::size_t tone = model::map::ChRecordAddr(4) + 8;
        // 136.5 is stored as 1365, read back low byte first from the receive tone field.
        QCOMPARE(m().IicDat[tone] | m().IicDat[tone + 1] << 8, 1365);
        QVERIFY(toneBox.isHidden());
        programtest::choose(*p.main, "mnuLockFace");
        // Waiting past the double-click interval keeps the next click on the grid from pairing
        // with the last one.
        QTest::qWait(QApplication::doubleClickInterval() + 20);

        // Write commits a tone still in the drop-down first.
        typeTone(3, "131.8");
        // Write opens the communication dialog modally, and it is closed at once; by then the tone
        // must be committed and both tone columns must show it.
        programtest::modal<radiolink::ui::frmCommun>([&] { programtest::click(*p.main, "Write"); },
                                                     [](radiolink::ui::frmCommun& d) { d.close(); });
        QCOMPARE(m().ChCtdcs[3][0], "131.8");
        QCOMPARE(grid.textMatrix(3, ColTxTone), QString("131.8"));
    }

    // Run under xvfb-run with TAVORIN_SCREENSHOTS set: the window as a
    // user sees it, saved for a look.
    void screenshot() {
        // An empty folder means no screenshots were asked for, and the test is skipped.
        const QString dir = testsupport::askedScreenshotFolder();
        if (dir.isEmpty()) QSKIP("TAVORIN_SCREENSHOTS is not set");
        Window t;
        t.click(5, ColRxTone); // the tone drop-down open over a cell
        QVERIFY(testsupport::shownOnScreen(*t.w));
        const QString path = dir + "/frmChMem.png";
        QVERIFY(t.w->grab().save(path));
        qInfo("saved %s", qPrintable(path));
        // One shot of the whole main window for each language.
        for (int lang : {1, 2, 3}) {
            Window p(lang);
            QVERIFY(testsupport::shownOnScreen(*p.main));
            const QString shot = dir + QString("/mdifrmMain-frmChMem-%1.png").arg(lang);
            QVERIFY(p.main->grab().save(shot));
        }
    }
};

QTEST_MAIN(ChMemWindowTest)
#include "ChMemWindowTest.moc"
