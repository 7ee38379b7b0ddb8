#pragma once
// The fixed texts of the flash tools. The memory tool window and the
// firmware window are factory windows: their captions are Simplified
// Chinese whatever the interface language. What the windows say of their
// own accord (a notice, a refusal) is in the interface language.
#include "app/FaceText.h"
#include "app/Shell.h"

#include <cstring>
#include <string>

namespace flashtool::texts {

// A notice or refusal of the flash tools: its wording in the interface
// language at the moment it is used, wherever a text is asked for.
class Said {
  public:
    constexpr explicit Said(app::TextKey key) : key_(key) {}
    const char* data() const {
        return app::NamedTextRows()[static_cast<std::size_t>(key_)]
            .text[app::ClampLang(app::shell().LangIndex) - 1];
    }
    std::size_t size() const { return std::strlen(data()); }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    operator const char*() const { return data(); }
    operator std::string() const { return data(); }

  private:
    app::TextKey key_;
};
inline bool operator==(const std::string& a, const Said& b) {
    return a == b.data();
}
inline std::string operator+(std::string a, const Said& b) {
    return a += b.data();
}

// Memory tool window
inline constexpr const char* SelectAll = "全选";
inline constexpr const char* SelectNone = "全否";
inline constexpr const char* FileNameLabel = "文件名: ";
// Qt's own file dialog matches a pattern in either case: *.hex shows .HEX too.
inline constexpr const char* HexFilter = "HEX File(*.hex)|*.hex";
inline constexpr const char* NoticeTitle = "提示";
// The status mark's tip after a success.
inline constexpr const char* ComOkTip = "通信成功";
using app::TextKey;
inline constexpr Said HexLoaded{TextKey::ToolHexLoaded};
inline constexpr Said BadInterval{TextKey::ToolBadInterval};
inline constexpr Said RamListsEmpty{TextKey::ToolRamListsEmpty};
inline constexpr Said CellTooBig{TextKey::ToolCellTooBig};
inline constexpr Said CellNotEditable{TextKey::ToolCellNotEditable};

// HEX files: what is wrong with a line or with the file
inline constexpr Said HexLinePrefix{TextKey::ToolHexLinePrefix};
inline constexpr Said HexLineSuffix{TextKey::ToolHexLineSuffix};
inline constexpr Said HexFilePrefix{TextKey::ToolHexFilePrefix};
inline constexpr Said NoColon{TextKey::ToolHexNoColon};
inline constexpr Said NotHex{TextKey::ToolHexNotHex};
inline constexpr Said WrongLength{TextKey::ToolHexWrongLength};
inline constexpr Said BadChecksum{TextKey::ToolHexBadChecksum};
inline constexpr Said PastEnd{TextKey::ToolHexPastEnd};
inline constexpr Said UpperNotZero{TextKey::ToolHexUpperNotZero};
inline constexpr Said BadAddressRecord{TextKey::ToolHexBadAddressRecord};
inline constexpr Said EndWithData{TextKey::ToolHexEndWithData};
inline constexpr Said UnknownType{TextKey::ToolHexUnknownType};
inline constexpr Said NoEndRecord{TextKey::ToolHexNoEndRecord};
inline constexpr Said TooManyLines{TextKey::ToolHexTooManyLines};
inline constexpr Said FileTooLarge{TextKey::ToolHexFileTooLarge};

// Part fill
inline constexpr Said FillBadValue{TextKey::ToolFillBadValue};
inline constexpr Said FillValueTooBig{TextKey::ToolFillValueTooBig};
inline constexpr Said FillBadStart{TextKey::ToolFillBadStart};
inline constexpr Said FillBadEnd{TextKey::ToolFillBadEnd};
inline constexpr Said FillStartAboveEnd{TextKey::ToolFillStartAboveEnd};

// Firmware window
inline constexpr const char* Unassigned = "--未分配";
inline constexpr const char* BootCheckCaption = "校验引导程序";
inline constexpr const char* BootCheckOnlyOne = "版本唯一,无法校验";
inline constexpr const char* BootCheckRunning = "校验中,请稍等...";
inline constexpr const char* BootCheckFailedAt = "校验失败 位置:";
inline constexpr const char* BootCheckVersions = "  版本";
inline constexpr const char* BootCheckNoImage = "校验失败 没有内置软件: 版本";
inline constexpr const char* BootCheckPassed = "校验成功";

// Firmware converter
inline constexpr Said NoIdentity{TextKey::ToolNoIdentity};
inline constexpr Said BadModelCode{TextKey::ToolBadModelCode};
inline constexpr Said BadVersion{TextKey::ToolBadVersion};
inline constexpr Said NoInputChosen{TextKey::ToolNoInputChosen};

} // namespace flashtool::texts
