// What the program says, each text once, in the two languages the shared controls speak. A folder keeps the texts
// that only it uses in a `messages.h` of its own; this file has the ones that several folders share.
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

/// One thing the program says in a box. `%1`, `%2` … stand for the values it is shown with.
struct Message {
    MessageKind kind;
    Wording words;
};

/// A message with its values in place, ready for its box.
struct Said {
    MessageKind kind;
    QString text;
};

namespace words {

inline constexpr Wording messageWindow{"訊息視窗", "Message window"};
inline constexpr Wording warningWindow{"警示視窗", "Message window"};
inline constexpr Wording choiceWindow{"選擇視窗", "Message window"};
// The comparison of the marks with those at the start.
inline constexpr Wording lengthChanged{"原長:%1新長:%2,", "Original length:%1New length:%2,"};
inline constexpr Wording marksUnchanged{"參數無異動", "Parameter no change"};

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

} // namespace msg
} // namespace revoz
