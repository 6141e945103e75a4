// What the server path, the table repair and the system routines say, in Chinese and in English.
#pragma once

#include <QString>

namespace revoz::says {

// Pairs each message in Chinese with its English wording, so that both are changed together. `in`
// picks one by the mark strings' language and turns it into a `QString`; nothing else is done to
// the text, so leading letters, trailing blanks and placeholders reach the caller as they stand
// here. The members point to string literals, which live as long as the program, so a pair can be
// copied freely.
struct Twin {
    const char* chinese;
    const char* english;
};

/// In the language the shared controls speak.
template <class Speaker>
QString in(const Speaker& context, const Twin& twin) {
    // A template, so this header needs no declaration of the context: whatever has
    // `marks.english()` will do. The literals are read as UTF-8 and must be compiled as such.
    return QString::fromUtf8(context.marks.english() ? twin.english : twin.chinese);
}

// Statements and lookups on the server
inline constexpr Twin channelFailed{"W通道無法建立,請重新進入",
                                    "WConnection can not be established, please re-enter the"};
inline constexpr Twin remoteAccess{"遠端存取中.........#", "Remote Access.........#"};
inline constexpr Twin transFailed{"W通道連結不成功(Set Trans. Error),請重存",
                                  "WConnection is not successful(Set Trans. Error),please re-save"};
inline constexpr Twin commitFailed{"W存檔通道連結不成功(Set Commit. Error),請重存",
                                   "WSave connection is not successful(Set Commit. Error),請重存"};
inline constexpr Twin transRetry{"通道品質不良,請檢查通道<trans error>.....#",
                                 "Connection quality is poor, check the connection<trans error>.....#"};
inline constexpr Twin logChannelFailed{"WLOG通道無法建立", "WLog connection can not be established"};
inline constexpr Twin passwordPrompt{"請輸入資料庫密碼", "Database password"};

// The console's connection test
inline constexpr Twin connecting{"C連結登入SQL SERVER 中...........", "CConnect SQL SERVER............"};
inline constexpr Twin connectionTested{"通道測試成功", "Connection test is successful"};
inline constexpr Twin connectionRefused{"通道無法建立,測試失敗", "connection can not be established,Test fails"};

// Chart data
inline constexpr Twin chartBusy{"C圖表整理中,請稍後", "CChart finishing, please wait.."};
// The blanks at the end belong to the text; `in` does not trim them.
inline constexpr Twin chartDone{"C圖表整理完成         ", "CChart finishing is completed     "};

// Forms on the server
inline constexpr Twin formChannelFailed{"W通道無法建立,請重新進入",
                                        "WThe connection can not be established, please re-enter"};
inline constexpr Twin fileEmpty{"W檔內無任何資料", "WFile without any data"};
inline constexpr Twin fileEmptyNotice{"S檔內無任何資料", "WFile without any data"};
// One text serves two cases, no data at all and already at the first record; the next does the
// same for the last record.
inline constexpr Twin atFirst{"W檔內無任何資料或已是最上筆資料", "WFile without any data or top data"};
inline constexpr Twin atLast{"W檔內無任何資料或已是最後筆資料", "WFile without any data or Has been for the last data"};
// The caller fills %1 with `QString::arg`, so a change of wording must keep it in both languages.
inline constexpr Twin saveFailed{"S存檔不成功!請檢查及重新輸入!(%1)",
                                 "SSave unsuccessful,please check and re-input!!(%1)"};
inline constexpr Twin deleteFailed{"S存檔不成功!請重存!", "SSave unsuccessful re-deposit!"};
// In Chinese this differs from `deleteFailed` only in the leading letter, so that letter must
// survive any edit.
inline constexpr Twin listSaveFailed{"W存檔不成功!請重存!", "WSave unsuccessful,please check and re-save!"};
inline constexpr Twin listSaved{"S存檔完畢!", "SSave completed!"};

// Table repair
inline constexpr Twin chooseTable{"選擇需要修復的表格", "Select need to fix table"};
inline constexpr Twin tableName{"表格名稱", "Table name"};
inline constexpr Twin select{"選定", "Select"};
inline constexpr Twin tableOpenError{"W表格開啟確誤!", "WTable open error!"};
// The carriage return splits the text into a heading and the first numbered step; the two texts
// after it are the two outcomes of step 2.
inline constexpr Twin checkStart{"D------開始檢查文件錯誤\r1、檢查文件類型字節",
                                 "D------Start check the file error\r1、check file type"};
inline constexpr Twin countFixed{"D 2、檢查表記錄數目     錯誤！！已修復！",
                                 "D 2、Check the number of table records     error！！fiexed！"};
inline constexpr Twin countRight{"D 2、檢查表記錄數目     正常", "D 2、Check the number of table records     normal"};
inline constexpr Twin nothingFixed{"S檢查無誤,或無法修覆", "SCheck, or repair can not be covered"};
// The first half of a sentence that `fixedEnd` completes, with the number of errors between them.
// Neither half has a blank at the joint, so any spacing has to come from the caller.
inline constexpr Twin fixedStart{"S共修覆", "STotal fiexed"};
inline constexpr Twin fixedEnd{"個錯誤,修覆完成", "errors,revised cover is complete"};

// System routines
inline constexpr const char* noFaxDocument = "W未設定傳真文件檔!";
inline constexpr const char* noFaxNumber = "W未設定傳真號碼!";
inline constexpr const char* findingServers = "C 尋找可用的 SQL 伺服器 ... 請稍待";

} // namespace revoz::says
