/*
 * Implements the platform's message boxes and file dialogs with Qt, registers them with the
 * desktop and the event pump, and installs Qt's own translations. showMessage builds each box: it
 * sets the icon and standard buttons, can reword the buttons for a language, watches for the box
 * being left without a click, and maps Qt's result to the Answer values. The file dialogs always
 * use Qt's non-native dialog, with filters converted by qtFilter. Two helpers convert colour
 * numbers to and from QColor.
 */
#include "platform/ui/QtDialogs.h"

#include "platform/Clock.h"
#include "platform/desktop/QtDesktop.h"
#include "platform/ui/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <optional>

namespace platform {
namespace {

// Parent for boxes and dialogs: the window that is active now, or none when no window of the
// program is active.
QWidget* owner() {
    return QApplication::activeWindow();
}

// Only indexes 1 and 2 name a Qt translation file; any other index gives null, so buttonText falls
// back to the English word.
const char* qtTranslationsOf(int langIndex) {
    return langIndex == 1 ? "qtbase_zh_CN" : langIndex == 2 ? "qtbase_zh_TW" : nullptr;
}

// Qt's own word for a standard button in a language, whichever translations
// are installed: Qt's translation of it, or its English.
QString buttonText(const char* english, int langIndex) {
    // One translator per language, loaded on first use and kept. They are never installed in the
    // application, so they change only these button words. A load that fails leaves the translator
    // empty, so the load is tried again on the next call.
    static QTranslator translators[2];
    if (const char* name = qtTranslationsOf(langIndex)) {
        QTranslator& t = translators[langIndex - 1];
        if (t.isEmpty())
            (void)t.load(QString::fromLatin1(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Looked up in the context that Qt's standard button texts use; an empty result means no
        // translation, and the English is used.
        const QString translated = t.translate("QPlatformTheme", english);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromLatin1(english);
}

// Hears a box being left without a click on one of its buttons: Escape or
// its close box, which Qt takes as a click on No.
class Dismissal : public QObject {
  public:
    // The Dismissal is declared after the box, so it is destroyed before the box it filters.
    explicit Dismissal(QMessageBox& box) : box_(box) { box.installEventFilter(this); }
    bool dismissed = false;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        const bool leaving =
            e->type() == QEvent::Close ||
            (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel));
        // No button clicked yet means Escape or the close box. The filter returns false, so the
        // box still handles the event.
        if (leaving && !box_.clickedButton()) dismissed = true;
        return false;
    }

  private:
    QMessageBox& box_;
};

QRect rectOf(const ScreenRect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

// A message box that opens beside a part of the screen and clear of its
// window, once it has taken the size of its text.
class BoxBeside : public QMessageBox {
  public:
    BoxBeside(QWidget* parent, std::optional<Beside> at) : QMessageBox(parent), at_(at) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Runs after the base showEvent so the box already has its final size, then keeps it clear
        // of both the named part and its window.
        if (at_) placeBeside(*this, rectOf(at_->named), rectOf(at_->window));
    }

  private:
    std::optional<Beside> at_;
};

// langIndex 0: the buttons as Qt's installed translations word them; the
// box beside `at` when given.
int showMessage(const std::string& text, const std::string& title, Buttons buttons, Icon icon, int langIndex,
                std::optional<Beside> at = std::nullopt) {
    BoxBeside box(owner(), at);
    box.setText(QString::fromStdString(text));
    box.setWindowTitle(QString::fromStdString(title));
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::None:
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    // messageIn turns every index other than 1 or 2 into 3, which has no translation file, so
    // those buttons get the English words. Index 0 keeps Qt's installed wording.
    if (langIndex != 0) {
        const std::pair<QMessageBox::StandardButton, const char*> words[] = {{QMessageBox::Ok, "OK"},
                                                                             {QMessageBox::Cancel, "Cancel"},
                                                                             {QMessageBox::Yes, "&Yes"},
                                                                             {QMessageBox::No, "&No"}};
        // button() gives null for a standard button the box lacks, so only the buttons shown are
        // reworded.
        for (const auto& [which, english] : words)
            if (QAbstractButton* b = box.button(which)) b->setText(buttonText(english, langIndex));
    }
    const Dismissal dismissal(box);
    int r = box.exec();
    // For Yes/No, Qt reports Escape or the close box as No; here that case answers Cancel instead.
    if (buttons == Buttons::YesNo && dismissal.dismissed) return AnswerCancel;
    switch (r) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::Cancel:
        return AnswerCancel;
    default:
        // Ok lands here; so does any result outside the cases above, which counts as No for Yes/No
        // boxes and as Ok otherwise.
        return buttons == Buttons::YesNo ? AnswerNo : AnswerOk;
    }
}

} // namespace

// Example: "Text(*.txt)|*.txt;*.log" becomes "Text (*.txt *.log)". A trailing label without
// patterns is dropped, and the entries are joined with ";;".
QString qtFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Qt reads the patterns from the parentheses of each entry.
        int open = label.indexOf('(');
        if (open >= 0) label = label.left(open).trimmed();
        out << label + " (" + patterns + ")";
    }
    return out.join(";;");
}

int QtDialogs::message(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
    return showMessage(text, title, buttons, icon, 0);
}

int QtDialogs::messageIn(int langIndex, const std::string& text, const std::string& title, Buttons buttons,
                         Icon icon) {
    return showMessage(text, title, buttons, icon, langIndex == 1 || langIndex == 2 ? langIndex : 3);
}

int QtDialogs::messageBeside(const Beside& at, const std::string& text, const std::string& title,
                             Buttons buttons, Icon icon) {
    return showMessage(text, title, buttons, icon, 0, at);
}

std::optional<std::string> QtDialogs::openFile(const FileRequest& r) {
    QString chosen = QFileDialog::getOpenFileName(owner(), QString::fromStdString(r.title),
                                                  QString::fromStdString(r.initialDir), qtFilter(r.filter),
                                                  nullptr, QFileDialog::DontUseNativeDialog);
    // Qt returns an empty name when the dialog is cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const FileRequest& r) {
    QString start = QString::fromStdString(r.initialDir);
    // The starting path is the directory and file name joined with "/", or the name alone when no
    // directory is given.
    if (!r.fileName.empty())
        start = start.isEmpty() ? QString::fromStdString(r.fileName)
                                : start + "/" + QString::fromStdString(r.fileName);
    QFileDialog dialog(owner(), QString::fromStdString(r.title), start, qtFilter(r.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension before it looks for the file, so that
    // it asks before replacing the file that is written, however the name
    // was typed.
    dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog with no name is treated like a cancel.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first().toStdString();
}

void installQtPlatform() {
    // The instances are static so the registered pointers stay valid for the life of the program.
    static QtDialogs dialogsImpl;
    static QtDesktop desktopImpl;
    Host<Dialogs>::set(&dialogsImpl);
    Host<Desktop>::set(&desktopImpl);
    setEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
}

bool installQtTranslations(int langIndex) {
    static QTranslator translator;
    // The earlier translator is removed first, so a failed or English load leaves Qt in English
    // rather than in the previous language.
    QCoreApplication::removeTranslator(&translator);
    if (langIndex != 1 && langIndex != 2) return false;
    if (!translator.load(QString::fromLatin1(qtTranslationsOf(langIndex)),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

// Red is the low byte: 0x123456 gives red 0x56, green 0x34, blue 0x12. numberFromColor reverses
// this and drops alpha.
QColor colorFromNumber(long number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

long numberFromColor(const QColor& c) {
    return static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) |
           (static_cast<long>(c.blue()) << 16);
}

} // namespace platform
