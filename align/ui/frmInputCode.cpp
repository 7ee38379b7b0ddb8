/*
 * Asks for a code in a modal dialog whose text box shows each typed character as "#". The
 * constructor registers the dialog as the one asking and runs the load logic. Each edit hands the
 * text to align::txtInputCode_Change. After loading and after each edit, the Enabled and Interval
 * of the auto-exit timer in state() are copied onto the Qt timer. When that timer fires, the timer
 * logic runs and the dialog accepts; AskAccessCode then turns the button and state().InputCode
 * into a CodeAction.
 */
#include "align/ui/frmInputCode.h"

#include "app/ErrorReporter.h"
#include "platform/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QVBoxLayout>

namespace align::ui {
namespace {

// The dialog now open, for existing(); set by the constructor and cleared only by that same
// dialog's destructor, so a newer dialog's entry survives an older one's destruction.
frmInputCode* g_asking = nullptr;

// Masks the box with "#" whatever the style's own mask is.
class HashMask : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) return '#';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

frmInputCode::frmInputCode(QWidget* owner)
    : QDialog(owner), lblInputCode(new QLabel(QStringLiteral("请输入密码"), this)),
      txtInputCode(new QLineEdit(this)) {
    setObjectName(QStringLiteral("frmInputCode"));
    setWindowTitle(QStringLiteral("输入密码"));
    setModal(true);
    // Parented to the dialog because QWidget::setStyle does not take ownership of the style.
    auto* mask = new HashMask;
    mask->setParent(this);
    txtInputCode->setStyle(mask);
    txtInputCode->setEchoMode(QLineEdit::Password);
    txtInputCode->setMaxLength(kInputCodeMaxLength);
    txtInputCode->setObjectName(QStringLiteral("txtInputCode"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInputCode);
    layout->addWidget(txtInputCode);
    setFixedWidth(260);
    tmrAutoExit.setSingleShot(false);
    connect(txtInputCode, &QLineEdit::textChanged, this, &frmInputCode::txtInputCode_Change);
    connect(&tmrAutoExit, &QTimer::timeout, this, &frmInputCode::tmrAutoExit_Timer);
    g_asking = this;
    Form_Load();
}

frmInputCode::~frmInputCode() {
    if (g_asking == this) g_asking = nullptr;
    // However the dialog closes, the question ends with what was typed.
    state().frmInputCode.reset();
}

frmInputCode* frmInputCode::existing() {
    return g_asking;
}

void frmInputCode::showTimer() {
    const platform::Timer& t = state().frmInputCode->tmrAutoExit;
    // Stopping first restarts the countdown on every call, so each edit gives the full interval
    // again; a disabled timer in state() leaves it stopped.
    tmrAutoExit.stop();
    if (t.Enabled) tmrAutoExit.start(t.Interval);
}

void frmInputCode::Form_Load() {
    frmInputCode_Load(state());
    showTimer();
}

void frmInputCode::txtInputCode_Change() {
    app::Guarded("frmInputCode->txtInputCode_Change", [&] {
        align::txtInputCode_Change(state(), txtInputCode->text().toStdString());
        showTimer();
    });
}

void frmInputCode::tmrAutoExit_Timer() {
    // Stopped first so the repeating timer cannot fire again before accept closes the dialog.
    tmrAutoExit.stop();
    app::Guarded("frmInputCode->tmrAutoExit_Timer", [] { align::tmrAutoExit_Timer(state()); });
    // The question ends however its answer went.
    accept();
}

CodeAction AskAccessCode(QWidget* owner, CodeButton button) {
    if (platform::modalRefused()) return CodeAction::None;
    // The dialog is built inside the guard, so a failure in the load logic, like one in exec,
    // makes asked false and the result None.
    const bool asked = app::Guarded("frmInputCode->Form_Load", [&] {
        frmInputCode dialog(owner);
        platform::placeWindow(dialog, owner);
        dialog.exec();
    });
    if (!asked) return CodeAction::None;
    return ActionFor(button, state().InputCode);
}

} // namespace align::ui
