// What the server path, the table repair and the system routines say, in Chinese and in English.
#pragma once

namespace revoz::says {

struct Twin {
    const char* chinese;
    const char* english;
};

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
inline constexpr Twin passwordPrompt{"請輸入資料庫密碼", "Database password"};

} // namespace revoz::says
