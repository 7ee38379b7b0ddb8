/*
 * Converts an Intel HEX firmware file into a section of an INI file, and builds the paths of the
 * known firmware files and the default output. The file is read and parsed, cut to the lines the
 * parser took in, and must carry an identity line among its first lines. The image is built in a
 * scratch buffer, the model code, version and day are read from fixed addresses and checked, then
 * the output folder is created and the section is written. Every failure returns a message with ok
 * left false.
 */
#include "flashtool/SoftConvert.h"

#include "app/FaceText.h"
#include "app/Reasons.h"
#include "flashtool/FlashSoft.h"
#include "flashtool/IntelHex.h"
#include "model/ImageMap.h"
#include "platform/FileIo.h"
#include "platform/IniFile.h"
#include "platform/ProductionFolder.h"

namespace flashtool {
namespace {

// Indexed by SoftFilePath's argument, which is not checked against the count.
constexpr const char* kSoftFiles[SoftFileCount] = {"PK4T_HN4", "PK4T_QM940", "PK4T_QM716"};
// The limit handed to FindIdentity for how far to search for the identity.
constexpr int kIdentitySearchLast = 5000;

std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // Without a slash there is no folder part, so SoftConvert creates no folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string SoftFilePath(int index) {
    const std::string name = kSoftFiles[index];
    // Each file lies in a folder of its own name, e.g. name N gives N/N.hex under the series
    // folder.
    return platform::productionPath({platform::Series1846SFolder, name, name + ".hex"});
}

std::string DefaultSaveAddr() {
    return platform::productionPath({platform::OtherFolder, "SoftConvert.txt"});
}

std::vector<std::pair<std::string, std::string>> SoftConvertEntries(const std::vector<std::string>& lines,
                                                                    const std::string& code,
                                                                    const std::string& version,
                                                                    const std::string& name) {
    // E.g. name "X", code "3", version "12" gives "Function FlashSoft_X_3_12".
    const std::string procedure = "Function FlashSoft_" + name + "_" + code + "_" + version;
    std::vector<std::pair<std::string, std::string>> entries;
    entries.emplace_back(procedure + "H_1000()", "###");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // After line FirstProcedureLast the first procedure is closed and a second one opens, so
        // the lines are split over two procedures.
        if (static_cast<int>(i) == FirstProcedureLast + 1)
            entries.emplace_back(procedure + "H_1001()", "###");
        // The key ends in a space and the value starts with one, so the quoted line follows the
        // key after a gap.
        entries.emplace_back("gstrFlashSoft(" + code + ", " + version + ", " + std::to_string(i) + ") ",
                             " \"" + lines[i] + "\"");
        if (static_cast<int>(i) == FirstProcedureLast) entries.emplace_back("End Function", "###");
    }
    // Closes whichever procedure is open; with no more than FirstProcedureLast + 1 lines only the
    // first procedure exists.
    entries.emplace_back("End Function###", "###");
    return entries;
}

ConvertOutcome SoftConvert(const std::string& input, const std::string& output,
                           const radiolink::FirmwareState& fw) {
    ConvertOutcome out;
    HexFile file = ReadHexFile(input);
    if (file.error) {
        out.message = *file.error;
        return out;
    }
    std::vector<std::string>& lines = file.lines;
    const HexImage hex = ParseHexLines(lines);
    if (!hex) {
        out.message = hex.error->text();
        return out;
    }
    // Lines beyond what the parser took in are dropped from the output.
    lines.resize(static_cast<std::size_t>(hex.lines));
    const std::optional<std::string> identity = FindIdentity(lines, kIdentitySearchLast);
    if (!identity) {
        out.message = app::text(app::TextKey::ToolHexFilePrefix) + app::text(app::TextKey::ToolNoIdentity);
        return out;
    }
    model::Image scratch;
    // A scratch image keeps the tool's own flash image untouched.
    ApplyHexImage(hex, model::map::FlashLastAddr, scratch);
    const std::uint8_t versionByte = scratch[0x1C20], day = scratch[0x1C22], code = scratch[0x1C24];
    // Each nibble is one decimal digit: 0x23 gives 2 * 10 + 3 = 23.
    const int version = (versionByte >> 4) * 10 + (versionByte & 0x0F);
    if (code < radiolink::FirstModelCode || code > radiolink::LastModelCode) {
        out.message = app::text(app::TextKey::ToolHexFilePrefix) + app::text(app::TextKey::ToolBadModelCode) +
                      std::to_string(code);
        return out;
    }
    // A nibble above 9, as in 0x1A, is rejected, as is a version above LastVersionNumber.
    if ((versionByte >> 4) > 9 || (versionByte & 0x0F) > 9 || version > LastVersionNumber) {
        out.message = app::text(app::TextKey::ToolHexFilePrefix) + app::text(app::TextKey::ToolBadVersion) +
                      std::to_string(versionByte);
        return out;
    }
    out.fields = SoftFields{std::to_string(code), std::to_string(version), std::to_string(day), *identity};

    // The code was range-checked above, so it is a valid row of the table.
    const std::string& name = fw.SoftModelTbl[code][0];
    if (const std::string folder = parentOf(output); !folder.empty()) {
        // The folder must exist before the section can be written into the file.
        if (platform::IoResult r = platform::makeFolder(folder); !r) {
            out.message = app::IoText(r);
            return out;
        }
    }
    const auto entries = SoftConvertEntries(lines, out.fields->code, out.fields->version, name);
    if (platform::IoResult r = platform::IniFile::writeSection(output, SoftConvertSection, entries); !r) {
        out.message = app::IoText(r);
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace flashtool
