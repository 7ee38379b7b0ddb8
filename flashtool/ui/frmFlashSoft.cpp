/*
 * Runs the single software window over the flashSoft() model. instance() creates the window on
 * demand, loads the model and then shows its state; existing() only looks. Each Qt signal calls a
 * slot that passes the model's handler, with a tag naming it, to app::GuardedThenShown. ShowState
 * copies every model field into its control. Typing in the save path is the one input that writes
 * the model directly. Closing drops the window pointer before the model unloads, so a later
 * instance() builds a fresh window.
 */
#include "flashtool/ui/frmFlashSoft.h"

#include "app/ErrorReporter.h"
#include "app/ui/GuardedThenShown.h"
#include "flashtool/FlashTexts.h"
#include "flashtool/ui/FactoryLook.h"
#include "platform/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace flashtool::ui {
namespace {

// QPointer becomes null once the widget is destroyed, so after WA_DeleteOnClose deletes the
// window, instance() creates a new one.
QPointer<frmFlashSoft> g_window;

// A read-only line edit: only ShowState fills it, and the user cannot type in it.
QLineEdit* shownBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

// The order matters: the window is built first, then the model loads, and only then does ShowState
// copy the loaded values into the controls.
frmFlashSoft& frmFlashSoft::instance() {
    if (!g_window) {
        g_window = new frmFlashSoft();
        flashSoft().Load();
        g_window->ShowState();
    }
    return *g_window;
}

// Returns null when no window is open, and never creates one.
frmFlashSoft* frmFlashSoft::existing() {
    return g_window.data();
}

// No parent plus Qt::Window makes this a top-level window. WA_DeleteOnClose deletes it once a
// close is accepted.
frmFlashSoft::frmFlashSoft() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmFlashSoft"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("软件"));
    UseFactoryFont(this);

    auto* fraMain = new QGroupBox(QString::fromUtf8("软件版本"), this);
    cboModelSelect = new QComboBox(fraMain);
    cboModelSelect->setObjectName(QStringLiteral("cboModelSelect"));
    cboModelSelect->setMaxVisibleItems(20);
    cboSoftVer = new QComboBox(fraMain);
    cboSoftVer->setObjectName(QStringLiteral("cboSoftVer"));
    txtSoftSpecial = shownBox(fraMain, "txtSoftSpecial");
    cmdChkLeadSoftVer = new QPushButton(fraMain);
    cmdChkLeadSoftVer->setObjectName(QStringLiteral("cmdChkLeadSoftVer"));
    chkWrSelectSoftVer = new QCheckBox(QString::fromUtf8("写入选择的软件版本"), fraMain);
    chkWrSelectSoftVer->setObjectName(QStringLiteral("chkWrSelectSoftVer"));
    // As wide as its caption: a click beside it is no click on it.
    chkWrSelectSoftVer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* upper = new QFormLayout(fraMain);
    upper->addRow(QString::fromUtf8("机型选择"), cboModelSelect);
    upper->addRow(QString::fromUtf8("软件版本"), cboSoftVer);
    upper->addRow(QString::fromUtf8("软件特征"), txtSoftSpecial);
    upper->addRow(cmdChkLeadSoftVer);
    upper->addRow(chkWrSelectSoftVer);

    auto* fraSoftConvert = new QGroupBox(QString::fromUtf8("软件转化"), this);
    cboSoftFileAddr = new QComboBox(fraSoftConvert);
    cboSoftFileAddr->setObjectName(QStringLiteral("cboSoftFileAddr"));
    cboSaveAddr = new QComboBox(fraSoftConvert);
    cboSaveAddr->setObjectName(QStringLiteral("cboSaveAddr"));
    cboSaveAddr->setEditable(true);
    txtSoftCode = shownBox(fraSoftConvert, "txtSoftCode");
    txtSoftVersion = shownBox(fraSoftConvert, "txtSoftVersion");
    txtSoftDay = shownBox(fraSoftConvert, "txtSoftDay");
    txtSoftSpe = shownBox(fraSoftConvert, "txtSoftSpe");
    cmdSoftConvert = new QPushButton(QString::fromUtf8("软件转化"), fraSoftConvert);
    cmdSoftConvert->setObjectName(QStringLiteral("cmdSoftConvert"));
    auto* lower = new QFormLayout(fraSoftConvert);
    lower->addRow(QString::fromUtf8("软件路径"), cboSoftFileAddr);
    lower->addRow(QString::fromUtf8("保存路径"), cboSaveAddr);
    lower->addRow(QString::fromUtf8("软件代号"), txtSoftCode);
    lower->addRow(QString::fromUtf8("软件版本"), txtSoftVersion);
    lower->addRow(QString::fromUtf8("软件时间"), txtSoftDay);
    lower->addRow(QString::fromUtf8("软件特征"), txtSoftSpe);
    lower->addRow(cmdSoftConvert);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMain);
    layout->addWidget(fraSoftConvert);
    resize(520, 460);

    // activated, and clicked below, fire only on user action, not when ShowState sets an index or
    // tick. Showing the state therefore never re-enters a handler.
    connect(cboModelSelect, &QComboBox::activated, this, &frmFlashSoft::cboModelSelect_Click);
    connect(cboSoftVer, &QComboBox::activated, this, &frmFlashSoft::cboSoftVer_Click);
    connect(chkWrSelectSoftVer, &QCheckBox::clicked, this, &frmFlashSoft::chkWrSelectSoftVer_Click);
    connect(cmdChkLeadSoftVer, &QPushButton::clicked, this, &frmFlashSoft::cmdChkLeadSoftVer_Click);
    connect(cboSoftFileAddr, &QComboBox::activated, this, &frmFlashSoft::cboSoftFileAddr_Click);
    connect(cmdSoftConvert, &QPushButton::clicked, this, &frmFlashSoft::cmdSoftConvert_Click);
    // textEdited fires only for user typing, not for ShowState's setText. Each keystroke goes
    // straight to the model without a guard or a reshow.
    connect(cboSaveAddr->lineEdit(), &QLineEdit::textEdited, this,
            [](const QString& text) { flashSoft().cboSaveAddr = text.toStdString(); });
    // view_ is set up only after every control exists. It is reset first in both the destructor
    // and closeEvent.
    view_.emplace(*this);
}

// Resetting view_ before QWidget deletes the child controls means it is gone before they are.
frmFlashSoft::~frmFlashSoft() {
    view_.reset();
}

// Copies each model field into its control. The model is the only source, so a control shows only
// what the model holds.
void frmFlashSoft::ShowState() {
    const FlashSoftWindow& w = flashSoft();
    platform::show(cboModelSelect, w.cboModelSelectItems, w.cboModelSelect);
    platform::show(cboSoftVer, w.cboSoftVerItems, w.cboSoftVer);
    platform::show(txtSoftSpecial, w.txtSoftSpecial);
    platform::show(cmdChkLeadSoftVer, w.cmdChkLeadSoftVerCaption);
    platform::show(chkWrSelectSoftVer, w.chkWrSelectSoftVer);
    platform::show(cboSoftFileAddr, w.cboSoftFileAddrItems, w.cboSoftFileAddr);
    platform::show(cboSaveAddr->lineEdit(), w.cboSaveAddr);
    platform::show(txtSoftCode, w.converted.code);
    platform::show(txtSoftVersion, w.converted.version);
    platform::show(txtSoftDay, w.converted.day);
    platform::show(txtSoftSpe, w.converted.identity);
}

void frmFlashSoft::cboModelSelect_Click(int index) {
    app::GuardedThenShown("frmFlashSoft->cboModelSelect_Click", *this,
                          [&] { flashSoft().cboModelSelect_Click(index); });
}

void frmFlashSoft::cboSoftVer_Click(int position) {
    app::GuardedThenShown("frmFlashSoft->cboSoftVer_Click", *this,
                          [&] { flashSoft().cboSoftVer_Click(position); });
}

void frmFlashSoft::chkWrSelectSoftVer_Click() {
    app::GuardedThenShown("frmFlashSoft->chkWrSelectSoftVer_Click", *this, [&] {
        // The box's tick goes to the model as 1 or 0.
        flashSoft().chkWrSelectSoftVer_Click(chkWrSelectSoftVer->isChecked() ? 1 : 0);
    });
}

void frmFlashSoft::cmdChkLeadSoftVer_Click() {
    app::GuardedThenShown("frmFlashSoft->cmdChkLeadSoftVer_Click", *this,
                          [] { flashSoft().cmdChkLeadSoftVer_Click(); });
}

void frmFlashSoft::cboSoftFileAddr_Click(int index) {
    app::GuardedThenShown("frmFlashSoft->cboSoftFileAddr_Click", *this,
                          [&] { flashSoft().cboSoftFileAddr_Click(index); });
}

void frmFlashSoft::cmdSoftConvert_Click() {
    // No capture is needed, because the work reads only flashSoft(). Only a failed conversion
    // shows a message box; success shows nothing more here.
    app::GuardedThenShown("frmFlashSoft->cmdSoftConvert_Click", *this, [] {
        const ConvertOutcome outcome = flashSoft().cmdSoftConvert_Click();
        if (!outcome.ok)
            platform::dialogs().message(outcome.message, texts::NoticeTitle, platform::Buttons::Ok,
                                        platform::Icon::Exclamation);
    });
}

void frmFlashSoft::closeEvent(QCloseEvent* event) {
    // Discarded: the next use creates a new window, even before this one is gone.
    view_.reset();
    // The check keeps a newer window that is already registered from being cleared.
    if (g_window == this) g_window = nullptr;
    // Unload runs guarded, so a failure is reported and the close is still accepted.
    app::Guarded("frmFlashSoft->Form_Unload", [] { flashSoft().Unload(); });
    event->accept();
}

} // namespace flashtool::ui
