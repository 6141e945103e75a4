// What the shell's own windows say and show.
#pragma once

#include "core/messages.h"

namespace revoz {
namespace words {

inline constexpr Wording consoleWindow{"參數設定管理系統", "Parameter settings management system"};
// The parameter console's menu: the first column, then the second.
inline constexpr Wording consoleFirstString{"[1].設定參數", "[1].set param"};
inline constexpr Wording consoleString{"[%1].設定參數%1", "[%1].set param%1"};
inline constexpr Wording consoleChoices[] = {
    {"[A].設定參數0", "[A].set param0"},    {"[B].設定變數", "[B].set var"},
    {"[C].執行指令", "[C].run command"},    {"[D].管理端設定", "[D].Manage set"},
    {"[E].工作站端設定", "[E].clinet set"}, {"[G].暫存路徑", "[G].temp path"},
    {"[I ].軟體版本", "[I].soft ver"},      {"[J ].Sql通道測試", "[J].Sql conn test"},
    {"[K].選擇頁數", "[K].Select page"},    {"[0 ].結束作業", "[0].quit"}};
inline constexpr Wording consoleClock{"系統日期:%1   時間:%2", "System date:%1   time:%2"};
inline constexpr Wording consoleChoose{"功能選擇<0->K>:", "function select<0->K>:"};
inline constexpr Wording consoleVariable{"輸入變數名稱:", "Enter variable name:"};
inline constexpr Wording consolePosition{"輸入參數<1-400>:", "Input parameters<1-400>:"};
inline constexpr Wording consoleReplace{"改為:", "Replaced:"};
inline constexpr Wording consoleCommand{"指令:", "Command:"};
/// Names a typed command in the script engine's errors.
inline constexpr Wording consoleCommandName{"指令", "Command"};
inline constexpr Wording consoleTempFolder{"暫存檔案路徑改為:", "Temp file path to:"};

} // namespace words

namespace msg {

using enum MessageKind;

inline constexpr Message softwareVersion{Information, {"軟體版本:#%1", "Version of the software:#%1"}};
inline constexpr Message parameterSet{Information, {"參數設定完成"}};
inline constexpr Message pageChoiceSet{Information, {"頁數選擇設定完成", "Pages to select settings to complete"}};
inline constexpr Message variableSet{Information, {"變數設定完成", "Completion variable set"}};
inline constexpr Message tempFolderSet{Information, {"暫存檔路徑設定完成", "Temp file path set complete"}};
inline constexpr Message enterPeriod{Warning, {"請輸入年月或年月日"}};
inline constexpr Message addCounterDate{YesNo, {"%1無此日期資料,是否新增"}};
inline constexpr Message updated{Information, {"更新完成"}};
inline constexpr Message notAllowed{Warning, {"使用權限不足,不可使用此功能"}};
/// The same, when the console is refused after the login.
inline constexpr Message notAllowedNotice = failure(Information, {"使用權限不足,不可使用此功能"});
// The console's connection test.
inline constexpr Message connecting{Wait, {"連結登入SQL SERVER 中...........", "Connect SQL SERVER............"}};
inline constexpr Message connectionTested{Information, {"通道測試成功", "Connection test is successful"}};
inline constexpr Message connectionRefused{Information,
                                           {"通道無法建立,測試失敗", "connection can not be established,Test fails"}};
inline constexpr Message noGuide{Warning, {"尚未安裝系統操作說明"}};
inline constexpr Message parametersUpdated{Information, {"系統參數更新完成"}};
inline constexpr Message systemRefused{Warning, {"本版本與作業系統有相容性問題,無法使用,必須升級才能使用!"}};
inline constexpr Message confirmVersionUpdate{YesNo, {"請確認已先作備份及所有使用者已離線,是否繼續"}};
inline constexpr Message confirmAgainLater{Information, {"請重新確認後再執行本系統!"}};
inline constexpr Message versionUpdated{Information, {"版本已更新為%1"}};
// The users' rights.
inline constexpr Message checkingFunctions{Wait, {"項目檢核中,請稍待!"}};
inline constexpr Message functionsCurrent{Wait, {"檢核項目完成"}};
inline constexpr Message functionsChanged{Information, {"檢核項目有更新,請再定義權限"}};
inline constexpr Message userCodeBlank{Warning, {"使用識別碼無法為空白,故不可存檔"}};
inline constexpr Message checkingPasswords{Wait, {"密碼設定檢核中,請稍待!"}};
inline constexpr Message checkedSaving{Wait, {"檢核完成,存檔中!"}};
/// Asked with No as the default.
inline constexpr Message confirmEndUnsaved{YesNo, {"尚有資料未存檔,是否確定結束?"}};

} // namespace msg
} // namespace revoz
