/*
 * Builds the channel page and routes its events to the channel logic. The constructor lays out the
 * model and band lists, buttons 0, 1 and 4, two hidden checkboxes and the grid, and puts the tone
 * drop-down inside the grid. It then hooks up the handlers and event filters. InitChMem must run
 * before the page is used: it lays out the grid, empties the table, keeps the grid colours for the
 * lock, and only then fills the model and band lists, whose selection applies a band. The
 * ChGridView overrides bounds-check every cell and throw Failure outside the channel cells.
 * presetApplied_ and highlightedRow_ carry state between handlers: which band the window holds,
 * and which row is highlighted.
 */
#include "channels/ui/ChannelPage.h"

#include "channels/AlignmentAccessHost.h"
#include "channels/BandPresets.h"
#include "channels/ChGridEdit.h"
#include "channels/ChannelTexts.h"
#include "channels/SettingsPages.h"
#include "channels/ToneBox.h"
#include "channels/ui/frmCustomFre.h"
#include "model/Bands.h"
#include "model/ChGridLayout.h"
#include "model/ChTable.h"
#include "model/Tones.h"

#include "app/ErrorReporter.h"
#include "app/Shell.h"
#include "app/ui/Face.h"
#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "platform/Numbers.h"
#include "platform/System.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Widgets.h"
#include "shell/FileCommands.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace channels {
namespace {

// The selection colour the grid gets back whenever it is not locked: at construction, in
// highlightRow and on an unlocked click.
constexpr long DesignSelectionColour = 0x00FF00FF;
// Used both for the row's cells and for the drop-down's Base colour, so the drop-down lying over a
// cell matches the highlighted row.
const QColor RowHighlight(109, 213, 251);
const QColor GridAlternateBack(247, 247, 247);
constexpr long ChannelNumberColour = 0x00FF0000; // blue

// Every handler here reaches the same shared model state through this.
model::ModelState& m() {
    return model::state();
}

} // namespace

ChannelPage::ChannelPage(QWidget* frame, model::ChannelWindow& window) : ChMemPage(frame), window_(window) {
    // Model and band, then the channel grid.
    fraPc0 = new QGroupBox(frame);
    lblModel = new QLabel(fraPc0);
    cboModel = new QComboBox(fraPc0);
    lblFrequency = new QLabel(fraPc0);
    cboFrequency = new QComboBox(fraPc0);
    // Only entries 0, 1 and 4 are created; 2 and 3 stay null, so any code touching cmdPc must use
    // just these three indices, as the destructor does.
    for (int i : {0, 1, 4}) cmdPc[static_cast<std::size_t>(i)] = new QPushButton(fraPc0);
    chkDelChA = new QCheckBox(QStringLiteral("A"), fraPc0);
    chkDelChB = new QCheckBox(QStringLiteral("B"), fraPc0);
    // Both start checked and are never shown, so button 1 passes -1 for both A and B unless other
    // code changes them.
    for (QCheckBox* box : {chkDelChA, chkDelChB}) {
        box->setChecked(true);
        box->hide();
    }
    auto* top = new QGridLayout(fraPc0);
    top->addWidget(lblModel, 0, 0);
    top->addWidget(cboModel, 0, 1);
    top->addWidget(cmdPc[0], 0, 2);
    top->addWidget(cmdPc[1], 0, 3);
    top->addWidget(lblFrequency, 1, 0);
    top->addWidget(cboFrequency, 1, 1);
    // Column 4 takes the spare width, pushing button 4 in column 5 against the right edge.
    top->setColumnStretch(4, 1);
    // A button hardly to be seen, in the frame's bottom right corner.
    cmdPc[4]->setFixedSize(platform::twips(90), platform::twips(180));
    top->addWidget(cmdPc[4], 1, 5, Qt::AlignRight | Qt::AlignBottom);
    cboModel->setMinimumContentsLength(14);
    cboFrequency->setMinimumContentsLength(14);

    fraPc1 = new QGroupBox(frame);
    vsfgGridCh = new platform::Grid(fraPc1);
    vsfgGridCh->setObjectName(QStringLiteral("vsfgGridCh"));
    auto* gridLayout = new QVBoxLayout(fraPc1);
    gridLayout->addWidget(vsfgGridCh);
    auto* page0 = new QVBoxLayout(frame);
    page0->addWidget(fraPc0);
    page0->addWidget(fraPc1, 1);

    // The tone drop-down lies in the grid, over the cell being chosen.
    cboGridChCtdcs = new QComboBox(vsfgGridCh->container());
    cboGridChCtdcs->setObjectName(QStringLiteral("cboGridChCtdcs"));
    cboGridChCtdcs->setEditable(true);
    cboGridChCtdcs->setInsertPolicy(QComboBox::NoInsert);
    cboGridChCtdcs->setMaxVisibleItems(20);
    // A tone is what the user typed or chose, never a list item that begins
    // with what was typed.
    cboGridChCtdcs->setCompleter(nullptr);
    cboGridChCtdcs->hide();
    // The box, its line edit and its popup list each receive their own key, focus, wheel and mouse
    // events, so all three need the filter.
    cboGridChCtdcs->installEventFilter(this);
    cboGridChCtdcs->lineEdit()->installEventFilter(this);
    cboGridChCtdcs->view()->installEventFilter(this);
    // A key typed on a tone cell opens the drop-down there.
    vsfgGridCh->view()->installEventFilter(this);

    connect(cboModel, &QComboBox::activated, this, [this] { cboModel_Click(); });
    connect(cboFrequency, &QComboBox::activated, this, [this] { cboFrequency_Click(); });
    // activated is also emitted on focus loss and when the list opens; cboGridChCtdcs_Click
    // filters those cases out.
    connect(cboGridChCtdcs, &QComboBox::activated, this, &ChannelPage::cboGridChCtdcs_Click);
    // Whatever the drop-down shows, typed, chosen or stepped to, is the
    // pending tone's text.
    connect(cboGridChCtdcs, &QComboBox::editTextChanged, this,
            [this](const QString& text) { SetToneText(m(), chMem(), *this, text.toStdString()); });
    connect(cmdPc[0], &QPushButton::clicked, this, [this] { cmdPc_Click(0); });
    connect(cmdPc[1], &QPushButton::clicked, this, [this] { cmdPc_Click(1); });
    connect(cmdPc[4], &QPushButton::clicked, this, [this] { cmdPc_Click(4); });
    connect(vsfgGridCh, &platform::Grid::beforeEdit, this, &ChannelPage::vsfgGridCh_BeforeEdit);
    connect(vsfgGridCh, &platform::Grid::afterEdit, this, &ChannelPage::vsfgGridCh_AfterEdit);
    connect(vsfgGridCh, &platform::Grid::click, this, &ChannelPage::vsfgGridCh_Click);
    connect(vsfgGridCh, &platform::Grid::doubleClick, this, &ChannelPage::vsfgGridCh_DblClick);
    // The drop-down belongs to one cell: moving or scrolling hides it.
    connect(vsfgGridCh, &platform::Grid::positionChanged, this, [this](int oldRow, int, int newRow, int) {
        HideCtdcs();
        if (newRow != oldRow) followCurrentRow(newRow);
    });

    vsfgGridCh->setSelectionColor(platform::colorFromNumber(DesignSelectionColour));
}

// The focus moves while the children go; none of it is an edit.
ChannelPage::~ChannelPage() {
    cboGridChCtdcs->removeEventFilter(this);
    cboGridChCtdcs->lineEdit()->removeEventFilter(this);
    cboGridChCtdcs->view()->removeEventFilter(this);
    vsfgGridCh->view()->removeEventFilter(this);
    // Disconnecting these senders keeps a focus change or text change during teardown from running
    // a handler on a half-destroyed page.
    for (QObject* sender : std::initializer_list<QObject*>{vsfgGridCh, cboModel, cboFrequency, cboGridChCtdcs,
                                                           cmdPc[0], cmdPc[1], cmdPc[4]})
        sender->disconnect(this);
}

// Button texts use kTextFirstButton plus the cmdPc index, so button 4 reads kTextFirstButton + 4;
// the two frame titles follow the same pattern.
void ChannelPage::InitFace() {
    fraPc0->setTitle(app::face(kTextFirstFrame));
    fraPc1->setTitle(app::face(kTextFirstFrame + 1));
    lblModel->setText(app::face(kTextModelLabel));
    lblFrequency->setText(app::face(kTextFrequencyLabel));
    cmdPc[0]->setText(app::face(kTextFirstButton));
    cmdPc[1]->setText(app::face(kTextFirstButton + 1));
    cmdPc[4]->setText(app::face(kTextFirstButton + 4));
}

// ---- Start-up ----

void ChannelPage::InitChMem() {
    ChInfoInitFace();
    model::GenCtdcsList(m());
    model::ReadChInfo(m());
    SetChGrid();
    model::InitChTable(m(), -1, -1);
    // Captured after SetChGrid and before any lock can recolour the grid, so the lock can later
    // restore these designed colours through ChGridBackColor and ChGridSelColor.
    chGridBackColor_ = platform::numberFromColor(vsfgGridCh->backColor());
    chGridSelColor_ = platform::numberFromColor(vsfgGridCh->selectionColor());
    // Last, because the band selection it makes applies a band to the window and starts a new
    // file.
    ChInfoModel();
}

void ChannelPage::ChInfoInitFace() {
    app::Guarded("modChMem->ChInfoInitFace:", [&] {
        window_.SetCaption(app::text(kTextChannelInfo));
        vsfgGridCh->setAlternateBackColor(GridAlternateBack);
    });
}

void ChannelPage::SetChGrid() {
    app::Guarded("modChMem->SetChGrid:", [&] {
        const model::ModelState& s = m();
        platform::Grid& g = *vsfgGridCh;
        // Shrinking to one row and one column first drops the previous layout's rows, so the
        // format string and the addItem calls below start from an empty grid.
        g.setCols(1);
        g.setRows(1);
        g.setFormatString(QString::fromStdString(s.ChGridFormat));
        // Column 0 holds the channel number, so there are ChColCount + 1 columns. With 16 channels
        // and 10 data columns the grid has 17 rows and 11 columns.
        g.setCols(s.ChColCount + 1);
        g.setRowHeight(0, s.ChRowHeight);
        for (int ch = 1; ch <= s.ChCount; ++ch) {
            g.addItem(QString::number(ch), ch);
            g.setRowHeight(ch, s.ChRowHeight);
            g.setCellForeColor(ch, 0, platform::colorFromNumber(ChannelNumberColour));
        }
        // ChColWidth is indexed from 0 through ChColCount, so it needs ChColCount + 1 entries.
        for (int c = 0; c <= s.ChColCount; ++c) {
            g.setColAlignment(c, Qt::AlignCenter);
            g.setColWidth(c, s.ChColWidth[static_cast<std::size_t>(c)]);
        }
        for (int c = 1; c <= s.ChColCount; ++c) {
            const std::string& key = s.ChColList[static_cast<std::size_t>(c)][0];
            if (key == "RxFre" || key == "TxFre" || key == "OFFSET") {
                g.setColDataType(c, platform::Grid::DataType::Decimal);
                g.setColFormat(c, key == "OFFSET" ? "#0.00000" : "###.#####");
            } else if (key == "CHNAME") {
                g.setColFormat(c, "00000");
            }
        }
        // Only set when at least one channel cell exists; with ChCount 0 there is no row 1 to
        // select.
        if (s.ChCount >= 1 && s.ChColCount >= 1) g.setCurrentCell(1, 1);
        g.setTextSize(10);
    });
}

void ChannelPage::ChInfoModel() {
    app::Guarded("frmChMem->ChInfoModel", [&] {
        cboModel->clear();
        cboModel->addItem(app::face(kTextModelName));
        cboModel->setCurrentIndex(0);
        cboModel_Click();
        {
            // The blocker keeps clear and addItem from firing activated while the list is half
            // built.
            const QSignalBlocker quiet(cboFrequency);
            cboFrequency->clear();
            for (const model::BandPreset& preset : model::BandPresets)
                cboFrequency->addItem(QString::fromUtf8(preset.text));
            cboFrequency->addItem(app::face(kTextCustomBand));
        }
        // The change of index runs cboFrequency_Click, which applies that preset's band; if the
        // default is already current, nothing is applied.
        SetFrequencyListIndex(model::DefaultPresetIndex);
    });
}

// ---- Model and band ----

void ChannelPage::cboModel_Click() {
    ChooseModel(m(), cboModel->currentIndex());
}

void ChannelPage::cboFrequency_Click() {
    model::ModelState& s = m();
    // -1 makes the click a no-op. SetFrequencyListIndex relies on this to show a loaded file's
    // band without applying it again.
    if (s.FreRangeBusy == -1) return;
    app::Guarded("frmChMem->cboFrequency_Click", [&] {
        const int index = cboFrequency->currentIndex();
        if (index < 0) return;
        Band2 band;
        if (index == model::CustomPresetIndex) {
            // Puts back the entry whose band the window really holds. Before any band was applied,
            // presetApplied_ is -1 and the list shows no entry.
            const auto keep = [&] {
                // Nothing changes: the list shows the band the window holds.
                const QSignalBlocker quiet(cboFrequency);
                cboFrequency->setCurrentIndex(presetApplied_);
            };
            if (platform::modalRefused()) return keep();
            frmCustomFre dialog(window_, frame());
            platform::placeWindow(dialog, frame());
            if (dialog.exec() != QDialog::Accepted) return keep();
            band = BoxBand(window_);
        } else {
            band = PresetBand(index);
        }
        ApplyBand2(s, window_, band);
        // Recorded only after ApplyBand2 returns, so a failure inside the guard leaves the
        // previous entry as the one to revert to.
        presetApplied_ = index;
        shell::NewFileSol(s);
    });
}

int ChannelPage::FrequencyListIndex() const {
    return cboFrequency->currentIndex();
}

std::string ChannelPage::FrequencyListText() const {
    return cboFrequency->currentText().toStdString();
}

void ChannelPage::SetFrequencyListIndex(int index) {
    // Without this return, selecting the current entry would re-apply its band and start a new
    // file.
    if (index == cboFrequency->currentIndex()) return;
    {
        const QSignalBlocker quiet(cboFrequency);
        cboFrequency->setCurrentIndex(index);
    }
    // A load selects the preset of its band: the window holds that band now.
    if (m().FreRangeBusy == -1) presetApplied_ = index;
    cboFrequency_Click();
}

// ---- Grid ----

void ChannelPage::checkChannelCell(int row, int col) const {
    // Row 0 and column 0 are headers, so valid cells are 1..rows()-1 by 1..cols()-1. With 16
    // channels rows() is 17, so row 17 throws.
    if (row < 1 || col < 1 || row >= vsfgGridCh->rows() || col >= vsfgGridCh->cols())
        throw platform::Failure("The channel grid has no cell at row " + std::to_string(row) + ", column " +
                                std::to_string(col));
}

std::string ChannelPage::ChGridText(int row, int col) {
    checkChannelCell(row, col);
    return vsfgGridCh->textMatrix(row, col).toStdString();
}

void ChannelPage::SetChGridText(int row, int col, const std::string& text) {
    checkChannelCell(row, col);
    vsfgGridCh->setTextMatrix(row, col, QString::fromStdString(text));
}

void ChannelPage::SetChGridTextColor(int row, int col, std::int32_t colour) {
    checkChannelCell(row, col);
    vsfgGridCh->setCellForeColor(row, col, platform::colorFromNumber(colour));
}

void ChannelPage::SetChGridCurrent(int row, int col) {
    checkChannelCell(row, col);
    vsfgGridCh->setCurrentCell(row, col);
}

void ChannelPage::SetChGridShown(int row, int col, const std::string& text) {
    checkChannelCell(row, col);
    vsfgGridCh->setShownText(row, col, QString::fromStdString(text));
}

void ChannelPage::ClearChGridShown(int row, int col) {
    checkChannelCell(row, col);
    vsfgGridCh->clearShownText(row, col);
}

void ChannelPage::ShowChTblGrid() {
    channels::ShowChTblGrid(m(), chMem(), app::shell(), *this);
}

void ChannelPage::setEditMode(EditMode mode) {
    vsfgGridCh->setEditMode(mode);
}

void ChannelPage::clearHighlights(int firstCol) {
    // With no channels the range below would start at row 1 and end at row 0.
    if (m().ChCount < 1) return;
    highlightedRow_ = 0;
    // An invalid QColor resets the cells to the grid's own colours. firstCol 0 includes the number
    // column; the drop-down's focus handler passes 1.
    vsfgGridCh->setCellBackColor(1, firstCol, vsfgGridCh->rows() - 1, vsfgGridCh->cols() - 1, QColor());
    cboGridChCtdcs->setPalette(QPalette());
    cboGridChCtdcs->lineEdit()->setPalette(QPalette());
}

void ChannelPage::highlightRow(int row, int firstCol) {
    // The previous row is not cleared here, so callers run clearHighlights first.
    highlightedRow_ = row;
    vsfgGridCh->setCellBackColor(row, firstCol, row, vsfgGridCh->cols() - 1, RowHighlight);
    QPalette p = cboGridChCtdcs->palette();
    p.setColor(QPalette::Base, RowHighlight);
    cboGridChCtdcs->setPalette(p);
    cboGridChCtdcs->lineEdit()->setPalette(p);
    vsfgGridCh->setSelectionColor(platform::colorFromNumber(DesignSelectionColour));
}

// A highlighted row follows the current cell to its new row, however it
// moved; the lock leaves the highlight where it is.
void ChannelPage::followCurrentRow(int row) {
    // Nothing moves when no row is highlighted, the row is already highlighted, or the row lies
    // outside the channel rows.
    if (highlightedRow_ < 1 || row == highlightedRow_ || row < 1 || row > m().ChCount ||
        FaceLocked(app::shell()))
        return;
    clearHighlights(0);
    highlightRow(row, 0);
}

void ChannelPage::vsfgGridCh_BeforeEdit(int row, int col, bool& cancel) {
    app::Guarded("frmChMem->vsfgGridCh_BeforeEdit:", [&] {
        // Any open drop-down is hidden before the logic decides the edit, so it never sits over a
        // cell being edited another way.
        HideCtdcs();
        const BeforeEditResult r = BeforeEdit(m(), app::shell(), row, col);
        cancel = r.cancel;
        if (!r.setMode) return;
        setEditMode(r.mode);
        // A combo list is only installed when the logic also set a mode.
        if (r.hasComboList) vsfgGridCh->setColComboList(col, QString::fromStdString(r.comboList));
    });
}

void ChannelPage::vsfgGridCh_AfterEdit(int row, int col) {
    // The edit guards itself.
    AfterEdit(m(), app::shell(), *this, row, col, vsfgGridCh->textMatrix(row, col).toStdString());
    // Runs after every edit, because an edit can free a tone that the drop-down's list still
    // offered as taken.
    DropToneNoLongerTaken(m(), chMem(), *this);
}

void ChannelPage::vsfgGridCh_Click() {
    ChMemState& s = chMem();
    app::Guarded("frmChMem->vsfgGridCh_Click:", [&] {
        // The mouse position is used, not the current cell, so a click on a header row or column
        // (row or column 0) reaches the cancel branch below.
        const int row = vsfgGridCh->mouseRow(), col = vsfgGridCh->mouseCol();
        clearHighlights(0);
        // The lock's selection colour stays while the lock is on.
        const bool locked = FaceLocked(app::shell());
        if (!locked) vsfgGridCh->setSelectionColor(platform::colorFromNumber(DesignSelectionColour));
        // Locked or outside the channel cells, a pending tone is dropped unstored.
        if (locked || row < 1 || col < 1) {
            CancelTone(m(), s, *this);
            return;
        }
        // The pending tone is stored into its own cell before this click's cell is highlighted or
        // edited; commitPendingTone then makes the clicked cell current again.
        commitPendingTone(row, col);
        highlightRow(row, 0);
        setEditMode(EditModeFor(GridEvent::Click, col));
        // Hidden before the switch, so OpenRxTone and OpenTxTone always reopen it fresh over the
        // new cell.
        HideCtdcs();
        switch (ClickAction(m(), row, col)) {
        case ClickTarget::EditRxFre:
            vsfgGridCh->setCurrentCell(row, ColRxFre);
            vsfgGridCh->editCell();
            break;
        case ClickTarget::OpenRxTone:
        case ClickTarget::OpenTxTone:
            openToneBox(row, col);
            break;
        case ClickTarget::MoveToTxFre:
            vsfgGridCh->setCurrentCell(row, ColTxFre);
            break;
        case ClickTarget::EditCell:
            vsfgGridCh->editCell();
            break;
        }
    });
}

void ChannelPage::vsfgGridCh_DblClick() {
    // Uses the current cell, not the mouse position, because the drop-down's event filter also
    // calls this for a second click that lands on the drop-down.
    const int row = vsfgGridCh->row(), col = vsfgGridCh->col();
    if (FaceLocked(app::shell()) || row < 1 || col < 1) return;
    setEditMode(EditModeFor(GridEvent::DblClick, col));
    DblClick(m(), app::shell(), *this, row, col);
}

// ---- Buttons of the channel page ----

void ChannelPage::cmdPc_Click(int index) {
    app::Guarded("frmChMem->cmdPc_Click", [&] {
        // The defaults go through the settings buttons' entry, which the lock refuses.
        if (index == 0)
            UserPressPc(settingsPages(), m(), 0);
        else if (index == 1) {
            // A checked box passes -1 for its side (A or B), an unchecked one 0.
            model::InitChTable(m(), chkDelChA->isChecked() ? -1 : 0, chkDelChB->isChecked() ? -1 : 0);
            DropToneNoLongerTaken(m(), chMem(), *this);
        } else if (index == 4)
            platform::host<AlignmentAccessHost>().OpenAlignmentWindow();
    });
}

// ---- The lock ----

void ChannelPage::setGridSelectionColor(long colour) {
    vsfgGridCh->setSelectionColor(platform::colorFromNumber(colour));
}

// The grid stays enabled so a locked channel list can still be read and
// scrolled; it refuses edits by itself. The band and file controls above it
// would replace the channels, so they lock with the settings pages.
void ChannelPage::SetLocked(bool locked) {
    // Only the top frame is disabled; the grid frame stays enabled.
    fraPc0->setEnabled(!locked);
}

} // namespace channels
