/*
 * Gives each test a fresh scratch folder and, while the object lives, holds ScopedEnv settings
 * that point TAVORIN_HOME and HOME at it and TAVORIN_LOCK_DIR at its "lock" entry. Tests read,
 * write and copy shipped files there by name, and the destructor deletes the whole tree.
 */
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

TempHome::TempHome() {
    std::string tmpl = (scratchRoot() / "tavorin-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, hence the writable string; failing, it throws
    // before any variable is set.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    home_ = std::make_unique<ScopedEnv>("TAVORIN_HOME", path_);
    user_ = std::make_unique<ScopedEnv>("HOME", path_);
    locks_ = std::make_unique<ScopedEnv>("TAVORIN_LOCK_DIR", file("lock"));
}

TempHome::~TempHome() {
    // Errors go into ec rather than throwing from a destructor, so an entry that cannot be changed
    // is skipped and removal continues.
    std::error_code ec;
    // Folders a test made read-only must be writable again to be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void TempHome::write(const std::string& name, const std::string& content) const {
    // Replaces any earlier content; binary mode keeps line endings as given.
    std::ofstream(file(name), std::ios::binary) << content;
}

std::string TempHome::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream ss;
    // A missing file reads as an empty string.
    ss << in.rdbuf();
    return ss.str();
}

void TempHome::copyShipped(const std::string& name) const {
    // The build's program folder and the shipped data, unless the
    // environment names others.
    const std::pair<const char*, const char*> folders[] = {{"TAVORIN_BIN", TAVORIN_BUILD_BIN},
                                                           {"TAVORIN_DATA", TAVORIN_SOURCE_DATA}};
    // For each folder the environment variable wins over the build path; the program folder is
    // searched before the data folder.
    for (const auto& [var, built] : folders) {
        const char* named = std::getenv(var);
        const char* dir = named ? named : built;
        std::filesystem::path src = std::filesystem::path(dir) / name;
        if (std::filesystem::exists(src)) {
            std::filesystem::copy_file(src, file(name), std::filesystem::copy_options::overwrite_existing);
            return;
        }
    }
    throw std::runtime_error("shipped file not found: " + name);
}

} // namespace testsupport
