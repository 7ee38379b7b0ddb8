/*
 * The main window's file commands, each run inside app::Guarded under its own tag with a handler
 * that puts the caught reason into ShowFileFailure's message box. Open, Save As and Save ask for
 * paths with the platform file dialogs, which start in the folder of the current file. A read or
 * write that succeeds makes its path current through SetCurrentFile, which stores CurFilePath in
 * the shell state and shows it in the main window's file panel. Save asks first and goes on to
 * SaveAsFile, which chooses the path and goes on to SaveDatFile.
 */
#include "shell/FileCommands.h"

#include "app/DataFile.h"
#include "app/ErrorReporter.h"
#include "app/FaceText.h"
#include "app/Shell.h"
#include "link/LinkState.h"
#include "link/Outcome.h"
#include "model/Bands.h"
#include "model/ChTable.h"
#include "model/ChannelWindow.h"
#include "model/ImageMap.h"
#include "platform/Dialogs.h"
#include "platform/Failure.h"
#include "platform/FileIo.h"
#include "platform/System.h"
#include "shell/MainWindowHost.h"
#include "shell/ShellTexts.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

using app::text;

// The answer is stored in MsgAnswer as well as returned, so shell state read later holds the
// latest answer.
int ask(int question) {
    app::shell().MsgAnswer = static_cast<std::int16_t>(platform::dialogs().message(
        text(question), text(app::kTextNotice), platform::Buttons::YesNo, platform::Icon::Question));
    return app::shell().MsgAnswer;
}

bool askYes(int question) {
    return ask(question) == platform::AnswerYes;
}

// Only '/' separates folders: "/x/a.LDat" gives "/x", while "a.LDat" gives "", an empty start
// folder.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

platform::FileRequest dataFileRequest() {
    platform::FileRequest r;
    r.filter = DataFileFilter;
    r.initialDir = folderOf(app::shell().CurFilePath);
    return r;
}

} // namespace

// The table's text, then why, so the user can tell a missing file from a
// damaged one.
void ShowFileFailure(int message, const std::string& why) {
    std::string t = text(message);
    // The blank line goes in only when both parts have text: an empty table entry leaves the
    // reason alone, and an empty reason leaves the entry alone.
    if (!why.empty()) t += (t.empty() ? "" : "\n\n") + why;
    platform::dialogs().message(t, text(app::kTextNotice), platform::Buttons::Ok, platform::Icon::Critical);
}

std::string FilePanelText() {
    return text(kTextFileName) + app::shell().CurFilePath;
}

void SetCurrentFile(const std::string& path) {
    app::shell().CurFilePath = path;
    platform::host<MainWindowHost>().ShowFilePanel(FilePanelText());
}

void GenerateDatFolder() {
    const std::string folder = platform::joinPath(platform::programFolder(), "Data");
    if (platform::IoResult r = platform::makeFolder(folder); !r)
        app::VbErrNumDes("mdifrmMain->GenerateDatFolder", platform::Failure(r.error));
    // The names stand even without the folder: a save there then fails
    // visibly, and any other folder can be chosen.
    app::shell().DefFilePath = platform::joinPath(folder, "Untitled.LDat");
    SetCurrentFile(app::shell().DefFilePath);
}

bool NewFileSol(model::ModelState& m) {
    namespace map = model::map;
    // The band and model block is copied out at FreRangeBlock and written back whether or not
    // InitTempArray succeeded, so this block never takes the default image's bytes.
    std::array<std::uint8_t, map::BandAndModelSize> kept;
    const auto keptAt = m.IicDat.begin() + map::FreRangeBlock;
    std::copy(keptAt, keptAt + kept.size(), kept.begin());
    const platform::IoResult loaded = app::InitTempArray(m.IicDat);
    std::copy(kept.begin(), kept.end(), keptAt);
    if (!loaded)
        ShowFileFailure(kTextWrongFile, loaded.error);
    else
        radiolink::ImagePagesLoaded(radiolink::linkState(), map::AlignmentPageSet);

    // Hiding and the refresh run on success and failure alike; only the return value tells them
    // apart.
    model::frmChMem().HideCtdcs();
    model::SoftDisplay(m);
    return bool(loaded);
}

void NewFile(model::ModelState& m) {
    app::Guarded("mdifrmMain->NewFile", [&] {
        if (!askYes(kTextNewQuestion)) return;
        // A failed reload leaves CurFilePath as it was, because only a true result makes the
        // default file current.
        if (NewFileSol(m)) SetCurrentFile(app::shell().DefFilePath);
    });
}

void OpenFile(const std::string& path, model::ModelState& m, const app::ImageAdjust& adjust) {
    const auto tell = [](const app::Caught& c) { ShowFileFailure(kTextWrongFile, c.reason()); };
    app::Guarded("mdifrmMain->OpenFile", tell, [&] {
        std::string file = path;
        // An empty path opens the dialog; a cancelled or empty choice returns before anything is
        // read.
        if (file.empty()) {
            std::optional<std::string> chosen = platform::dialogs().openFile(dataFileRequest());
            if (!chosen || chosen->empty()) return;
            file = *chosen;
        }
        // If the read throws, the handler shows text kTextWrongFile and the lines below never run,
        // so the current file stays.
        app::ReadDataFile(file, m.IicDat, adjust);
        // The image now is the file's, whatever the refresh does.
        SetCurrentFile(file);
        radiolink::ImagePagesLoaded(radiolink::linkState(), model::map::AlignmentPageSet);
        model::SoftDisplay(m);
    });
}

SaveOutcome SaveFile(model::ModelState& m) {
    // NotSaved stays when Guarded catches a failure or SaveAsFile returns false.
    SaveOutcome outcome = SaveOutcome::NotSaved;
    const auto tell = [](const app::Caught& c) { ShowFileFailure(kTextSaveFailed, c.reason()); };
    app::Guarded("mdifrmMain->SaveFile", tell, [&] {
        // Taking the focus ends an edit left open below the main window;
        // given back however the command ends, the keys go on where they were.
        struct FocusTaken {
            // The destructor gives the focus back on a return and on a throw alike.
            FocusTaken() { platform::host<MainWindowHost>().TakeFocus(); }
            ~FocusTaken() { platform::host<MainWindowHost>().GiveFocusBack(); }
        } focus;
        const int answer = ask(kTextSaveQuestion);
        // Any answer other than Yes or Cancel counts as Declined.
        if (answer != platform::AnswerYes) {
            outcome = answer == platform::AnswerCancel ? SaveOutcome::Dismissed : SaveOutcome::Declined;
            return;
        }
        if (SaveAsFile(m)) outcome = SaveOutcome::Saved;
    });
    return outcome;
}

bool SaveAsFile(model::ModelState& m) {
    bool saved = false;
    const auto tell = [](const app::Caught& c) { ShowFileFailure(kTextWriteFailed, c.reason()); };
    app::Guarded("mdifrmMain->SaveAsFile", tell, [&] {
        platform::FileRequest request = dataFileRequest();
        request.defaultExt = DataFileExtension;
        std::optional<std::string> chosen = platform::dialogs().saveFile(request);
        if (chosen && !chosen->empty()) saved = SaveDatFile(*chosen, m);
    });
    return saved;
}

bool SaveDatFile(const std::string& path, model::ModelState& m) {
    // A save that fails leaves the image as it was; the table keeps the edits.
    const model::Image before = m.IicDat;
    const auto putBack = [&](const app::Caught& c) {
        m.IicDat = before;
        ShowFileFailure(kTextWriteFailed, c.reason());
    };
    return app::Guarded("mdifrmMain->SaveDatFile", putBack, [&] {
        model::ChInfoToIicDat(m);
        app::WriteDataFile(path, m.IicDat);
        // The path becomes current only after the write has succeeded.
        SetCurrentFile(path);
    });
}

} // namespace shell
