#pragma once
// A fresh, empty program folder for one test (in scratchRoot(), below):
// TAVORIN_HOME points at it while the object lives, and it is removed
// afterwards. It is the user's home too (HOME), so that the production
// folders lie in it, never in the real home; and the serial ports' lock
// files go to its folder "lock" meanwhile (TAVORIN_LOCK_DIR; a test that
// wants them makes the folder), never to the system's. The environment it
// found comes back when it goes.
#include "tests/support/Environment.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace testsupport {

// Where a test's files go: a memory file system where the machine has one,
// else the temporary folder. Every settings and data file the program writes
// is synced, and on a disk busy with builds each sync would keep the test
// waiting. What is written and read is the same.
inline std::filesystem::path scratchRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class TempHome {
  public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    // Copies a shipped file of data/ (or of the build's bin/) into the folder.
    void copyShipped(const std::string& name) const;

  private:
    std::string path_;
    std::unique_ptr<ScopedEnv> home_, user_, locks_;
};

} // namespace testsupport
