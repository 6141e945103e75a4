// What the program says, each text once, in the two languages the shared controls speak. A folder keeps the texts
// that only it uses in a `messages.h` of its own; this file has the ones that several folders share, and the core's
// own.
//
// A message's kind decides its box: title, icon and buttons, so that the three always agree. Whatever failed or was
// refused is a warning, never information. Scripts choose the kind by a letter before the text (`msgbox("S...")`);
// the program names it.
#pragma once

#include <QString>

#include <optional>

namespace revoz {

enum class MessageKind : char {
    Information = 'S',      ///< 訊息視窗, OK
    Warning = 'W',          ///< 警示視窗, OK: something failed or was refused
    WarningOrCancel = 'X',  ///< the same with Cancel
    YesNo = 'Y',            ///< 選擇視窗
    YesNoCancel = 'Z',      ///< the same with Cancel
    RetryCancel = 'R',      ///< 訊息視窗
    AbortRetryIgnore = 'I', ///< 訊息視窗
    Wait = 'C',             ///< a wait window, gone with the next key or click
    WaitForKey = 'D',       ///< the same, waiting for that key
};

/// The kind a script's letter names, in either case; none for another letter.
std::optional<MessageKind> messageKindOf(QChar letter);

/// A caption, a tip or a word, in Chinese and English. Without English the Chinese serves both.
struct Wording {
    const char* chinese;
    const char* english = nullptr;

    QString in(bool english) const { return QString::fromUtf8(english && this->english ? this->english : chinese); }
};

/// Whether a kind says, by itself, that something failed or was refused.
constexpr bool warns(MessageKind kind) {
    return kind == MessageKind::Warning || kind == MessageKind::WarningOrCancel;
}

/// One thing the program says in a box. `%1`, `%2` … stand for the values it is shown with.
struct Message {
    MessageKind kind;
    Wording words;
    /// A question whose Yes destroys data: No is preselected, so that a stray Enter destroys nothing.
    bool destroys = false;
    /// Something failed or was refused: the box shows the warning icon, whatever its kind, which still decides the
    /// title, the buttons and the answer.
    bool failure = warns(kind);
};

/// A failure or a refusal that keeps the box of its kind, such as an information box with its one OK.
constexpr Message failure(MessageKind kind, Wording words) {
    return {kind, words, false, true};
}

/// A message with its values in place, ready for its box.
struct Said {
    MessageKind kind;
    QString text;
    bool destroys = false;
    bool failure = warns(kind);
};

namespace words {

inline constexpr Wording messageWindow{"訊息視窗", "Message window"};
inline constexpr Wording warningWindow{"警示視窗", "Message window"};
inline constexpr Wording choiceWindow{"選擇視窗", "Message window"};
// The comparison of the marks with those at the start.
inline constexpr Wording lengthChanged{"原長:%1新長:%2,", "Original length:%1New length:%2,"};
inline constexpr Wording marksUnchanged{"參數無異動", "Parameter no change"};
/// The head of a mark string's differences; English only for the strings past the third, and the zeroth.
inline constexpr Wording markStringHead{"<參", "<Parameter"};

// The change log's names of the bar buttons.
inline constexpr Wording loggedNew{"新增", "New"};
inline constexpr Wording loggedQuery{"查詢", "Inquiry"};
inline constexpr Wording loggedEdit{"修改", "Modify"};
inline constexpr Wording loggedDelete{"刪除", "Delete"};
inline constexpr Wording loggedSave{"存檔", "Save"};
inline constexpr Wording loggedAbort{"放棄", "Abort"};
inline constexpr Wording loggedPrint{"列印", "Print"};
inline constexpr Wording loggedAdjust{"調整", "Adjustment"};

// The waits for the data.
inline constexpr Wording stopWaiting{"停止等候", "Stop waiting"};
inline constexpr Wording repairingData{"正在修復上次未正常結束留下的資料,請稍候…",
                                       "Repairing what an unfinished run left, please wait..."};

inline constexpr Wording passwordPrompt{"請輸入資料庫密碼", "Database password"};
// Table repair's file question.
inline constexpr Wording chooseTable{"選擇需要修復的表格", "Select need to fix table"};
inline constexpr Wording tableName{"表格名稱", "Table name"};
inline constexpr Wording selectTable{"選定", "Select"};

} // namespace words

namespace msg {

using enum MessageKind;

inline constexpr Message saved{Information, {"存檔完畢!", "Save completed!"}};
inline constexpr Message savedContinue{YesNo, {"存檔完成,是否繼續"}};
inline constexpr Message noData{Warning, {"無此資料"}};
inline constexpr Message noDataInPeriod{Warning, {"無此期間資料"}};
inline constexpr Message fileEmpty{Information, {"檔內無任何資料", "File without any data"}};
inline constexpr Message fileNotFound{Warning, {"找不到檔案"}};
inline constexpr Message fileLocked{Warning, {"目前檔案被鎖定,請重試", "The current file is locked, please try again"}};
inline constexpr Message recordLocked{Warning,
                                      {"目前記錄被鎖定,請重試", "The current record is locked, please try again"}};
inline constexpr Message fileInUse{Warning, {"檔案使用中(%1)", "File in use(%1)"}};
inline constexpr Message mailNotInstalled{
    Warning,
    {"電子郵件服務程式未安裝完整,請洽硬體資訊人員",
     " The e-mail service is not install the full Please contact hardware information staff"}};
inline constexpr Message savedUnfinished{Warning, {"資料已存檔,但檔案尚未寫完,將於下次使用時補齊\n%1"}};
inline constexpr Message programFault{Warning, {"程式發生錯誤,此項作業已中止(%1)"}};
/// A failed save, shown with its cause by Context::sayFailedSave.
inline constexpr Message saveFailedResave{Warning, {"存檔不成功,請重存!"}};
inline constexpr Message balancesFailed{Warning, {"存檔不成功!請重存!(0)"}};
inline constexpr Message periodFull{Warning, {"本期單號已用完"}};
inline constexpr Message archivingChangeLog{Wait, {"封存異動記錄檔中,請稍後........."}};
inline constexpr Message changeLogBusy{YesNo, {"異動記錄檔使用中無法封存,下次封存(是)或要等待(否)"}};
inline constexpr Message tempFolderUnusable{Warning, {"暫存目錄(%1)無法使用,改用作業系統的暫存目錄"}};
inline constexpr Message networkUnavailable{Warning, {"網路無法連接或網路未設定完成,請洽硬體管理人員"}};

// The server path: statements, lookups and the forms on the server.
inline constexpr Message channelFailed{
    Warning, {"通道無法建立,請重新進入", "Connection can not be established, please re-enter the"}};
/// The same, in the forms' and the range lookups' English.
inline constexpr Message formChannelFailed{
    Warning, {"通道無法建立,請重新進入", "The connection can not be established, please re-enter"}};
/// %1 is the kind of the lookup that is tried again.
inline constexpr Message remoteAccess{Wait, {"遠端存取中.........#%1", "Remote Access.........#%1"}};
inline constexpr Message transactionFailed{
    Warning,
    {"通道連結不成功(Set Trans. Error),請重存", "Connection is not successful(Set Trans. Error),please re-save"}};
/// %1 is the try, right-aligned in five places.
inline constexpr Message transactionRetry{Wait,
                                          {"通道品質不良,請檢查通道<trans error>.....#%1",
                                           "Connection quality is poor, check the connection<trans error>.....#%1"}};
inline constexpr Message commitFailed{
    Warning,
    {"存檔通道連結不成功(Set Commit. Error),請重存", "Save connection is not successful(Set Commit. Error),請重存"}};
/// %1 is the keyword of the connection settings.
inline constexpr Message keywordRefused{Warning,
                                        {"連線設定的關鍵字「%1」不可使用,帳號、密碼、伺服器及資料庫只取自各自的設定",
                                         "The connection keyword \"%1\" is not allowed: the login, the server and the "
                                         "database come only from their own settings"}};
inline constexpr Message logChannelFailed{Warning, {"LOG通道無法建立", "Log connection can not be established"}};

inline constexpr Message chartBusy{Wait, {"圖表整理中,請稍後", "Chart finishing, please wait.."}};
inline constexpr Message chartDone{Wait, {"圖表整理完成         ", "Chart finishing is completed     "}};

// Table repair.
inline constexpr Message tableOpenError{Warning, {"表格開啟確誤!", "Table open error!"}};
/// %1 is the file as it was named.
inline constexpr Message notATable{
    Warning, {"%1 不是可修復的資料表,未作任何修改", "%1 is not a table that can be repaired; nothing was changed"}};
/// %1 is the copy, %2 the cause.
inline constexpr Message repairCopyFailed{
    Warning, {"無法建立備份檔 %1,未作任何修改\n%2", "The backup copy %1 cannot be made; nothing was changed\n%2"}};
inline constexpr Message repairStart{
    WaitForKey,
    {"------開始檢查文件錯誤\r1、檢查文件類型字節", "------Start check the file error\r1、check file type"}};
inline constexpr Message recordCountRepaired{
    WaitForKey,
    {" 2、檢查表記錄數目     錯誤！！已修復！", " 2、Check the number of table records     error！！fiexed！"}};
inline constexpr Message recordCountRight{
    WaitForKey, {" 2、檢查表記錄數目     正常", " 2、Check the number of table records     normal"}};
inline constexpr Message nothingRepaired{Information, {"檢查無誤,或無法修覆", "Check, or repair can not be covered"}};
/// %1 is the number of repairs, right-aligned in five places.
inline constexpr Message repaired{Information,
                                  {"共修覆%1個錯誤,修覆完成", "Total fiexed%1errors,revised cover is complete"}};

// The system routines.
inline constexpr Message noFaxDocument{Warning, {"未設定傳真文件檔!"}};
inline constexpr Message noFaxNumber{Warning, {"未設定傳真號碼!"}};
inline constexpr Message faxValueBreaksALine{
    Warning,
    {"傳真的收件人、傳真號碼及發件人不可含有換行或控制字元",
     "The recipient, the fax number and the sender of a fax may hold no line break or control character"}};
inline constexpr Message findingServers{Wait, {" 尋找可用的 SQL 伺服器 ... 請稍待"}};

} // namespace msg
} // namespace revoz
