// What the message and to-do windows say.
#pragma once

#include "core/messages.h"
#include "platform/os/desktop/desktop.h"

namespace revoz::msg {

using enum MessageKind;

inline constexpr Message messageDateBlank{WarningOrCancel, {"　服務日期未輸入"}};
inline constexpr Message todoDateBlank{WarningOrCancel, {"　建檔日期未輸入"}};
/// The same at the save, which a date must number.
inline constexpr Message messageDateBlankAtSave{Warning, messageDateBlank.words};
inline constexpr Message todoDateBlankAtSave{Warning, todoDateBlank.words};
inline constexpr Message numberNotEntered{Warning, {"單號未輸入"}};
inline constexpr Message periodNumbersUsedUp{Warning, {"本期單號已用完"}};
inline constexpr Message processed{Information, {" 處理完成"}};
inline constexpr Message noMessageHistory{Information, {" 無此留言記錄"}};
inline constexpr Message noMessagesInPeriod{Information, {"此期間內沒有資料"}};
inline constexpr Message noTodos{Information, {"無資料"}};

// The settings of the contact modules, and the SMS gateway.
inline constexpr Message wizardSaved{Information, {"進階參數更新完成,請關閉本系統,重新進入"}};
inline constexpr Message smsBalanceFailed = failure(Information, {"查詢簡訊主機失敗,請檢查是否可上網或是稍候再查詢"});
/// %1 is the number of messages the account can still send.
inline constexpr Message smsCredit{Information, {"目前簡訊剩餘%1通"}};
inline constexpr Message smsNumberOrTextMissing = failure(Information, {"手機號碼或是簡訊內容未輸入"});
inline constexpr Message smsTextMissing = failure(Information, {"簡訊內容未輸入"});
inline constexpr Message smsTooLong = failure(Information, {"簡訊長度不可超過70個中文字或160個英數字"});
inline constexpr Message smsSent{Information, {"已成功傳送"}};
inline constexpr Message smsFailed = failure(Information, {"傳送有誤,請檢查"});
/// %1 is the mobile number, as wide as its field.
inline constexpr Message smsToNumberFailed = failure(Information, {"%1傳送有誤,請檢查!"});
/// No answer came from the gateway: the message may have gone all the same.
inline constexpr Message smsUnconfirmed{Warning, {"簡訊主機未回覆,簡訊可能已送出,請先確認再決定是否重送"}};
/// %1 is the mobile number, as wide as its field.
inline constexpr Message smsToNumberUnconfirmed{Warning, {"%1簡訊主機未回覆,可能已送出,請確認!"}};
/// %1 is the chosen gateway's number, 2 or 3.
inline constexpr Message smsGatewaySendsNothing{Warning,
                                                {"簡訊ISP%1沒有傳送功能,簡訊未送出,請至「簡訊精靈參數設定」改選ISP1"}};
inline constexpr Message smsNoneSent{Warning, {"簡訊沒有任何一筆傳送成功,請檢查"}};
/// %1 is how many were sent before the stop, %2 how many were not; those sent are no longer ticked.
inline constexpr Message smsStopped{Information, {"簡訊傳送已停止,已傳送%1筆,未傳送%2筆"}};
/// The same when the gateway left some unanswered (%2), which may have gone and are no longer ticked either; %3 is
/// how many were not tried.
inline constexpr Message smsStoppedUnconfirmed{Warning, {"簡訊傳送已停止,已傳送%1筆,可能已送出%2筆,未傳送%3筆"}};
/// %1 is the folder of the sending list.
inline constexpr Message smsAllSent{Information, {"簡訊傳送完成!%1"}};
inline constexpr Message mailAllSent{Information, {"通知郵件傳送完成!%1"}};
/// %1 is how many were mailed before the stop, %2 how many were not; those mailed are no longer ticked.
inline constexpr Message mailStopped{Information, {"郵件傳送已停止,已傳送%1筆,未傳送%2筆"}};
/// The same when the mail program never answered for some (%2), which may have gone and are no longer ticked either.
inline constexpr Message mailStoppedUnconfirmed{Warning, {"郵件傳送已停止,已傳送%1筆,可能已送出%2筆,未傳送%3筆"}};
/// %1 is the address.
inline constexpr Message mailToAddressUnconfirmed{Warning, {"%1郵件傳送程式未回覆,可能已送出,請確認!"}};
inline constexpr Message mailUnconfirmed{Warning, {"郵件傳送程式未回覆,郵件可能已送出,請先確認再決定是否重送"}};
inline constexpr Message mailAddressMissing{Warning, {"電子郵件地址未輸入"}};
/// The shared controls' message, which these windows show in Chinese alone.
inline constexpr Message mailServiceBroken{Warning, {"電子郵件服務程式未安裝完整,請洽硬體資訊人員"}};
/// Why a mail did not go: a message that cannot go as it stands (a line break in its address, an attachment that is
/// not there) says what is wrong with it, one that the mail program took and never answered for may have gone, and
/// the rest is the mail program's.
inline Said mailFailure(const Error& error) {
    if (dynamic_cast<const MailRefused*>(&error) || dynamic_cast<const FileError*>(&error))
        return {Warning, QString::fromUtf8(error.what())};
    const Message& said = dynamic_cast<const MailUnanswered*>(&error) ? mailUnconfirmed : mailServiceBroken;
    return {said.kind, QString::fromUtf8(said.words.chinese)};
}
inline constexpr Message dialHostBroken = failure(Information, {"撥號主機設定錯誤,請檢查"});
inline constexpr Message nothingToSend{Warning, {"傳送資料未建立!"}};

// Calls. %1 is the kind's word, "客戶" or "廠商".
inline constexpr Message callerNotFound{Information, {"查無資料"}};
inline constexpr Message noPartyForGroup = failure(Information, {"未輸入客戶或廠商資料,故無法加入電話群組"});
inline constexpr Message noPartyOfKindForGroup = failure(Information, {"找不到任何%1可以加入電話群組"});
inline constexpr Message partyCodeBlank = failure(Information, {"%1代號無法為空白,故不可存檔"});
inline constexpr Message partyExists = failure(Information, {"此%1已存在,請改點加入電話群組"});
inline constexpr Message partyAdded{Information, {"新增完成"}};
inline constexpr Message noPartyHistory{Information, {"無此%1留言記錄"}};
inline constexpr Message messageNeedsSerialNumbers = failure(Information, {"留言單號要設定為流水號"});
inline constexpr Message messageTextMissing = failure(Information, {"未輸入留言內容"});
inline constexpr Message messageStaffMissing = failure(Information, {"未輸入轉交業務"});
inline constexpr Message messageLeft{Information, {"留言完成!"}};

} // namespace revoz::msg

namespace revoz::words {

inline constexpr Wording pageLoading{"網頁讀取中...."};
inline constexpr Wording smsSending{"簡訊傳送中...."};
inline constexpr Wording mailSending{"郵件傳送中...."};
/// From a stop until the request under way has its answer, or its time runs out.
inline constexpr Wording smsStopping{"停止中,等候簡訊主機回覆…"};
inline constexpr Wording mailStopping{"停止中,等候郵件傳送程式回覆…"};
/// %1 is the count of rows, %2 the one being sent, each right-aligned in five places, and %3 its address.
inline constexpr Wording smsSendingRow{"傳送簡訊中,共%1筆/目前第%2筆 %3"};
inline constexpr Wording mailSendingRow{"傳送郵件中,共%1筆/目前第%2筆"};

} // namespace revoz::words
