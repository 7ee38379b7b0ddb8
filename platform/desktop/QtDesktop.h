#pragma once
// The desktop through Qt's process control: xdg-open for documents, the
// program's own executable for a restart.
#include "platform/Desktop.h"

#include <string>
#include <vector>

namespace platform {

class QtDesktop : public Desktop {
  public:
    bool OpenDocument(const std::string& path) override;
    bool RestartProgram() override;
};

// The command line the program was started with, before Qt takes its own
// options out of it: a restart passes them on (a -platform or -display the
// user chose).
void keepStartArguments(int argc, char** argv);
const std::vector<std::string>& startArguments();

} // namespace platform
