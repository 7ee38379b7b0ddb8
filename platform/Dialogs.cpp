/*
 * Puts the modal gate in front of every dialog call. While the gate refuses, each call returns the
 * answer of a window closed unanswered and never reaches the registered dialogs; otherwise it
 * forwards to host<Dialogs>().
 */
#include "platform/Dialogs.h"

namespace platform {

namespace {

// A refused Ok message counts as acknowledged (AnswerOk); YesNo and OkCancel both give
// AnswerCancel.
int unanswered(Buttons b) {
    return b == Buttons::Ok ? AnswerOk : AnswerCancel;
}

// The front every caller reaches: the gate first, then the registered dialogs.
class GatedDialogs final : public Dialogs {
  public:
    int message(const std::string& text, const std::string& title, Buttons b, Icon i) override {
        return modalRefused() ? unanswered(b) : host<Dialogs>().message(text, title, b, i);
    }
    int messageIn(int lang, const std::string& text, const std::string& title, Buttons b, Icon i) override {
        return modalRefused() ? unanswered(b) : host<Dialogs>().messageIn(lang, text, title, b, i);
    }
    int messageBeside(const Beside& at, const std::string& text, const std::string& title, Buttons b,
                      Icon i) override {
        return modalRefused() ? unanswered(b) : host<Dialogs>().messageBeside(at, text, title, b, i);
    }
    std::optional<std::string> openFile(const FileRequest& r) override {
        if (modalRefused()) return std::nullopt;
        return host<Dialogs>().openFile(r);
    }
    std::optional<std::string> saveFile(const FileRequest& r) override {
        if (modalRefused()) return std::nullopt;
        return host<Dialogs>().saveFile(r);
    }
};

} // namespace

// The answer when nobody can be asked: YesNo gives AnswerNo, OkCancel AnswerCancel, Ok AnswerOk.
int Dialogs::message(const std::string&, const std::string&, Buttons b, Icon) {
    return b == Buttons::YesNo ? AnswerNo : (b == Buttons::OkCancel ? AnswerCancel : AnswerOk);
}

Dialogs& dialogs() {
    // One static front, so every caller passes the gate; the registered dialogs are fetched anew
    // on each call.
    static GatedDialogs front;
    return front;
}

} // namespace platform
