// What data maintenance and the backups say and show.
#pragma once

#include "core/messages.h"

namespace revoz {
namespace words {

// In each pair the first text is Chinese and the second, where there is one, English.
// `Gendbc::worded` picks between them by `speaksEnglish()`, which a host can fix to one language.
inline constexpr Wording note{"注   意", "NOTE"};
/// After the first few names of the files that a backup would remove.
inline constexpr Wording moreFiles{"…等%1個檔案"};
/// The three lines of the maintenance panel's warning.
inline constexpr Wording exclusiveUse{"執行本功能,系統必需於專用狀況下,", "run the function,need for Exclusive"};
inline constexpr Wording noUserIn{"請確認無使用者,進入本系統,否則會", "please check no user enter the system"};
inline constexpr Wording elseDataLost{"造成資料遺失,產生系統程式錯誤.", "Cause loss of data,result system errors"};
// Labels the box that holds the folder for a structure update, but also takes words such as ZAP
// and commands that begin with "@".
inline constexpr Wording tempFolder{"暫存目錄", "Temp path"};
inline constexpr Wording maintain{"執行維護", "Maintain"};
inline constexpr Wording updateStructure{"結構更新", "Data update"};
inline constexpr Wording leaveMaintenance{"離     開", "Quit"};
// Why a backup or a restore cannot start.
inline constexpr Wording storageFolderMissing{"資料庫存放目錄不存在，請先建立"};
// Thrown as an error by the copy form, before `check` or `run` is called, so nothing has been
// copied yet.
inline constexpr Wording sourceFolderMissing{"資料庫來源目錄不存在，請先建立"};
inline constexpr Wording restoreFolderMissing{"資料庫還原目錄不存在，請先建立"};
// This and `reloading` are shown in turn by the callbacks of a structure update.
inline constexpr Wording backingUp{"資料整理中,請稍後!", "Data compilation, please wait!"};
inline constexpr Wording reloading{"資料回覆中請稍後!", "Please wait data reply!"};
inline constexpr Wording backupStep{"資料整理中", "Data compilation"};

} // namespace words

namespace msg {

using enum MessageKind;

inline constexpr Message maintenanceEnded{Information, {"結束資料維護", "Complete the data maintenance"}};
// %1 is the command without its "@": after "@X" the message names X.
inline constexpr Message commandDone{Information,
                                     {"完成%1指令,請繼續<@QUIT結束>", "Complete %1 command,please continue<@QUIT>"}};
// Said by `beginPass` when it refuses; the form stays open and the pass can be tried again.
inline constexpr Message othersInSystem{
    Warning,
    {"本系統目前有使用使用中,請使用者離線後,再執行", "This system users, the user is offline, and then perform"}};
inline constexpr Message sampleGenerated{YesNo, {"範例資料產生", "Sample data generation"}};
// Said when the bar is already full and just before the form closes, as is `structureUpdated`.
inline constexpr Message indexed{Information, {"資料索引完成", "Completion of the data index"}};
inline constexpr Message structureUpdated{Information, {"資料結構更新完成", "Data structure update is complete"}};

inline constexpr Message makeBackupFolder{
    YesNo, {"備份目錄不存,產生備份目錄%1", "Backup directory not exist, generate backup directory%1"}};
inline constexpr Message backupFolderFailed{
    Warning,
    {"備份目錄無法產生,請確認權限或磁碟空間是否足夠",
     "Backup directory can not generate,please check authority or disk space is sufficient"}};
inline constexpr Message backupFailed{
    Warning,
    {"%1資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄",
     "%1Data temporary file not exist, make sure that other people have to exit the system or check the directory"}};
inline constexpr Message backedUp{
    Information, {"備份完成,請離開系統,重新進入!", "Backup is complete,please leave the system,re-enter!"}};
inline constexpr Message backingUpWait{Wait,
                                       {"備份執行中請稍候......", "Please wait while the backup execution......"}};
inline constexpr Message backupDriveMissing{
    Warning, {"設定備份磁碟不存在,請檢查設定", "Setting the backup disk does not exist, check the settings"}};
// Asked before the copy form tests the folders; an answer other than Yes ends the attempt.
inline constexpr Message othersMustLeave{YesNo, {"請確定其他人員已離開系統，以免造成資料的流失"}};
// %1 is the data folder as typed in its box, the source of a backup or the target of a restore. It
// serves both the refusal beforehand and a file found in use during the copy.
inline constexpr Message copySourceBusy{Warning, {"%1資料被暫用，請確定其他人都退出系統"}};
inline constexpr Message backupDone{Information, {"資料庫備份完成，請重新進入系統"}};
// Asks for a fresh start because restored settings come into force only then.
inline constexpr Message restoreDone{Warning, {"資料庫還原成功，請重新進入系統"}};
inline constexpr Message backupUnfinished{Warning, {"資料庫備份未完成"}};
inline constexpr Message restoreUnfinished{Warning, {"資料庫還原未完成"}};
// Yes puts the sample entry in the box and starts a structure update with it.
inline constexpr Message sampleOverwrites{YesNo, {"載入範例將會覆蓋原有資料,無法回覆"}, true};
/// Asked with No as the default.
inline constexpr Message confirmEmptyFolder{YesNo, {"目錄(%1)內有其他檔案,繼續執行會將這些檔案全部刪除,是否繼續"}};

} // namespace msg
} // namespace revoz
