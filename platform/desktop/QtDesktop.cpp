/*
 * Keeps the command line, without the program name, in a function-local vector. A restart starts
 * executablePath() again, detached, with those arguments, so keepStartArguments must run first or
 * none are passed on. Documents go to xdg-open.
 */
#include "platform/desktop/QtDesktop.h"

#include "platform/System.h"

#include <QProcess>
#include <QStringList>

namespace platform {
namespace {

std::vector<std::string>& kept() {
    static std::vector<std::string> arguments;
    return arguments;
}

} // namespace

void keepStartArguments(int argc, char** argv) {
    // With argc 0 the range starts and ends at argv and is empty; otherwise argv[0] is skipped.
    kept().assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

const std::vector<std::string>& startArguments() {
    return kept();
}

bool QtDesktop::OpenDocument(const std::string& path) {
    return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(path)});
}

bool QtDesktop::RestartProgram() {
    QStringList arguments;
    for (const std::string& a : startArguments()) arguments << QString::fromLocal8Bit(a.c_str());
    return QProcess::startDetached(QString::fromStdString(executablePath()), arguments);
}

} // namespace platform
