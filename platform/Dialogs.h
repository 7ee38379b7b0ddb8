#pragma once
// Message boxes and file dialogs behind one host interface, so logic can ask
// the user and tests can answer. Until the window layer registers its
// dialogs nobody can be asked: a question is answered No, a message only
// acknowledged, a file dialog cancelled.
#include "platform/Host.h"

#include <optional>
#include <string>

namespace platform {

enum class Buttons { Ok, YesNo, OkCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };

// Answers as the original numbers them. A Yes/No question closed without
// an answer (Escape, its close box) answers AnswerCancel: whoever asks takes
// it as No, or as the end of what the question was part of.
enum Answer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

// A rectangle of the screen, in pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A part of the screen a message speaks of (the fields it names), and the
// window holding it, whose other controls the user may need next.
struct Beside {
    ScreenRect named;
    ScreenRect window; // empty: the part named alone
};

struct FileRequest {
    std::string title;
    std::string filter;     // "Description(*.ext)|*.ext|..." pairs
    std::string initialDir; // folder the dialog starts in
    std::string fileName;   // proposed name
    std::string defaultExt; // added when the user types none
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int message(const std::string& text, const std::string& title, Buttons buttons, Icon icon);
    // A message worded in a language (LangIndex 1-3) that Qt's own texts may
    // not speak at the moment: its buttons speak the message's language.
    // Dialogs without texts of their own ask as message() does.
    virtual int messageIn(int /*langIndex*/, const std::string& text, const std::string& title,
                          Buttons buttons, Icon icon) {
        return message(text, title, buttons, icon);
    }
    // A message about what the screen shows at `at.named` (the fields it
    // speaks of): it opens beside them, not over them nor over their window.
    // Dialogs that place nothing ask as message() does.
    virtual int messageBeside(const Beside& /*at*/, const std::string& text, const std::string& title,
                              Buttons buttons, Icon icon) {
        return message(text, title, buttons, icon);
    }
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<std::string> openFile(const FileRequest&) { return std::nullopt; }
    virtual std::optional<std::string> saveFile(const FileRequest&) { return std::nullopt; }
};

// A modal window runs an event loop of its own, and whatever opened it waits
// until it is closed. Opened from an event that a running transfer's wait
// let through, it would hold that transfer in the middle of the radio's
// page. The gate says whether a modal window may open now; when it refuses
// it has told the user why. Answered by the link (radiolink::InstallModalGate);
// until then every window may open.
class ModalGate {
  public:
    virtual ~ModalGate() = default;
    virtual bool Refuses() { return false; }
};

// Asked by everything that opens a modal window, before it does anything of
// its own: the dialogs below, and each window shown with exec().
inline bool modalRefused() {
    return host<ModalGate>().Refuses();
}

// The program's dialogs: platform::Host<Dialogs>, registered by the window
// layer at start-up (installQtPlatform), behind the modal gate: while it
// refuses, nothing is shown and the answer is that of a window closed
// unanswered: a question Cancel, a message Ok, a file dialog cancelled.
Dialogs& dialogs();

} // namespace platform
