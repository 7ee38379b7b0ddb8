#pragma once
// The fixed texts of the flash tools. The memory tool window and the
// firmware window are factory windows: their captions are Simplified
// Chinese whatever the interface language. What the windows say of their
// own accord (a notice, a refusal) is in the interface language: the named
// table's Tool... keys (app/FaceText.h), read with app::text.
namespace flashtool::texts {

// Memory tool window
inline constexpr const char* SelectAll = "全选";
inline constexpr const char* SelectNone = "全否";
inline constexpr const char* FileNameLabel = "文件名: ";
// Qt's own file dialog matches a pattern in either case: *.hex shows .HEX too.
inline constexpr const char* HexFilter = "HEX File(*.hex)|*.hex";
inline constexpr const char* NoticeTitle = "提示";
// The status mark's tip after a success.
inline constexpr const char* ComOkTip = "通信成功";

// Firmware window
inline constexpr const char* Unassigned = "--未分配";
inline constexpr const char* BootCheckCaption = "校验引导程序";
inline constexpr const char* BootCheckOnlyOne = "版本唯一,无法校验";
inline constexpr const char* BootCheckRunning = "校验中,请稍等...";
inline constexpr const char* BootCheckFailedAt = "校验失败 位置:";
inline constexpr const char* BootCheckVersions = "  版本";
inline constexpr const char* BootCheckNoImage = "校验失败 没有内置软件: 版本";
inline constexpr const char* BootCheckPassed = "校验成功";

} // namespace flashtool::texts
