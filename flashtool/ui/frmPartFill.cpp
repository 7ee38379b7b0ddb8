/*
 * Keeps at most one part fill dialog: a guarded pointer that instance() creates and loads on first
 * use, and that close clears. The constructor lays out the three target buttons, grouped by
 * GridKinds index, then the value box with its base list, the two address boxes and the fill
 * button. Each user edit copies its text or index into `state`, and the address boxes also run
 * their change logic. A fill click runs the fill logic; when the fill is refused, a message opens
 * beside the boxes the refusal names.
 */
#include "flashtool/ui/frmPartFill.h"

#include "app/ErrorReporter.h"
#include "app/ui/GuardedThenShown.h"
#include "flashtool/FlashTexts.h"
#include "flashtool/ui/FactoryLook.h"
#include "platform/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <vector>

namespace flashtool::ui {
namespace {

// QPointer becomes null when the dialog is destroyed, and WA_DeleteOnClose destroys it on close,
// so the next instance() builds and loads a fresh dialog.
QPointer<frmPartFill> g_dialog;

} // namespace

// Form_Load runs only when the dialog is created, so calling this again while the dialog is open
// keeps what was typed.
frmPartFill& frmPartFill::instance() {
    if (!g_dialog) {
        g_dialog = new frmPartFill();
        g_dialog->Form_Load();
    }
    return *g_dialog;
}

frmPartFill* frmPartFill::existing() {
    return g_dialog.data();
}

// No parent plus Qt::Dialog makes this its own top-level dialog window.
frmPartFill::frmPartFill() : QWidget(nullptr, Qt::Dialog) {
    setObjectName(QStringLiteral("frmPartFill"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("部分填充"));
    UseFactoryFont(this);

    auto* target = new QGroupBox(this);
    auto* targetLayout = new QHBoxLayout(target);
    targets_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optGridFlashRam[i] = new QRadioButton(QString::fromLatin1(GridKinds[i].caption), target);
        optGridFlashRam[i]->setObjectName(QStringLiteral("optGridFlashRam%1").arg(i));
        targetLayout->addWidget(optGridFlashRam[i]);
        // Each button's id is its GridKinds index, so the id from idClicked maps straight back
        // through GridKinds.at.
        targets_->addButton(optGridFlashRam[i], i);
    }
    connect(targets_, &QButtonGroup::idClicked, this, &frmPartFill::optGridFlashRam_Click);
    txtFillData = new QLineEdit(this);
    txtFillData->setObjectName(QStringLiteral("txtFillData"));
    cboFillData = new QComboBox(this);
    cboFillData->setObjectName(QStringLiteral("cboFillData"));
    // Bases are added in FillBases order, so the index kept in state.cboFillData indexes
    // FillBases.
    for (const char* base : FillBases) cboFillData->addItem(QString::fromLatin1(base));
    txtStartAddr = new QLineEdit(this);
    txtStartAddr->setObjectName(QStringLiteral("txtStartAddr"));
    txtEndAddr = new QLineEdit(this);
    txtEndAddr->setObjectName(QStringLiteral("txtEndAddr"));
    cmdFillData = new QPushButton(QString::fromUtf8("填充"), this);
    cmdFillData->setObjectName(QStringLiteral("cmdFillData"));
    cmdFillData->setAutoDefault(false);

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QString::fromUtf8("填充的数据"), this), 0, 0);
    boxes->addWidget(txtFillData, 0, 1);
    boxes->addWidget(cboFillData, 0, 2);
    boxes->addWidget(new QLabel(QString::fromUtf8("起始地址"), this), 1, 0);
    boxes->addWidget(txtStartAddr, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("H"), this), 1, 2);
    boxes->addWidget(new QLabel(QString::fromUtf8("终止地址"), this), 2, 0);
    boxes->addWidget(txtEndAddr, 2, 1);
    boxes->addWidget(new QLabel(QStringLiteral("H"), this), 2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(target);
    layout->addLayout(boxes);
    layout->addWidget(cmdFillData, 0, Qt::AlignRight);

    connect(txtFillData, &QLineEdit::textEdited, this,
            [this](const QString& text) { state.txtFillData = text.toStdString(); });
    connect(cboFillData, &QComboBox::activated, this, [this](int index) { state.cboFillData = index; });
    // textEdited fires only on the user's typing, so ShowState's setText does not rerun the
    // address change logic.
    connect(txtStartAddr, &QLineEdit::textEdited, this, [this](const QString& text) {
        state.txtStartAddr = text.toStdString();
        txtStartAddr_Change();
    });
    connect(txtEndAddr, &QLineEdit::textEdited, this, [this](const QString& text) {
        state.txtEndAddr = text.toStdString();
        txtEndAddr_Change();
    });
    connect(cmdFillData, &QPushButton::clicked, this, &frmPartFill::cmdFillData_Click);
}

void frmPartFill::Form_Load() {
    PartFillLoad(tool(), state);
    ShowState();
}

void frmPartFill::ShowState() {
    platform::show(targets_, TabOf(state.optGridFlashRam));
    platform::show(txtFillData, state.txtFillData);
    platform::show(cboFillData, state.cboFillData);
    platform::show(txtStartAddr, state.txtStartAddr);
    platform::show(txtEndAddr, state.txtEndAddr);
}

void frmPartFill::optGridFlashRam_Click(int index) {
    app::GuardedThenShown("frmPartFill->optGridFlashRam_Click", *this, [&] {
        flashtool::optGridFlashRam_Click(tool(), state, GridKinds.at(index).shape.grid);
    });
}

void frmPartFill::txtStartAddr_Change() {
    app::Guarded("frmPartFill->txtStartAddr_Change", [&] { flashtool::txtStartAddr_Change(tool(), state); });
}

void frmPartFill::txtEndAddr_Change() {
    app::Guarded("frmPartFill->txtEndAddr_Change", [&] { flashtool::txtEndAddr_Change(tool(), state); });
}

// Starts from an empty rectangle and unites the screen rectangle of each named box; mapToGlobal
// puts them in the same screen coordinates as frameGeometry. The result is then widened to the
// frame's left and right edges. For example, a Range refusal with the start box at y 100 (20 high)
// and the end box at y 130 (20 high) covers y 100 to 149 across the dialog. None gives the whole
// frame.
QRect frmPartFill::namedArea(FillField field) const {
    std::vector<const QWidget*> named;
    switch (field) {
    case FillField::Value:
        named = {txtFillData, cboFillData};
        break;
    case FillField::Start:
        named = {txtStartAddr};
        break;
    case FillField::End:
        named = {txtEndAddr};
        break;
    case FillField::Range:
        named = {txtStartAddr, txtEndAddr};
        break;
    case FillField::None:
        return frameGeometry();
    }
    QRect area;
    for (const QWidget* w : named) area |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QRect frame = frameGeometry();
    area.setLeft(frame.left());
    area.setRight(frame.right());
    return area;
}

void frmPartFill::cmdFillData_Click() {
    app::Guarded("frmPartFill->cmdFillData_Click", [&] {
        const FillOutcome outcome = flashtool::cmdFillData_Click(tool(), state);
        // A successful fill shows nothing here.
        if (outcome.filled) return;
        // Beside the boxes it names, clear of the others and the button.
        const QRect named = namedArea(outcome.field), frame = frameGeometry();
        platform::dialogs().messageBeside({{named.x(), named.y(), named.width(), named.height()},
                                           {frame.x(), frame.y(), frame.width(), frame.height()}},
                                          outcome.message, texts::NoticeTitle, platform::Buttons::Ok,
                                          platform::Icon::Exclamation);
    });
}

void frmPartFill::closeEvent(QCloseEvent* event) {
    // Clears the pointer only when it still refers to this dialog, so existing() returns null at
    // once. Accepting the event lets WA_DeleteOnClose delete the dialog.
    if (g_dialog == this) g_dialog = nullptr;
    event->accept();
}

// instance() creates and loads the dialog if needed, so the tool window's button always shows the
// one current dialog.
void ShowPartFill(QWidget* opener) {
    platform::showModeless(frmPartFill::instance(), opener);
}

} // namespace flashtool::ui
