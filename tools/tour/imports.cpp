// The imports, as a clerk leaves them just before pressing "確定匯入".
#include "tour.h"

namespace revoz {
namespace {

Stop namingFile(const QString& path) {
    return {.prepare = [path](Office&, Form& form) {
        fill(form, TextField("filename", 254), path);
        press(form, Qt::Key_Tab);
    }};
}

const AddStop inctm("inctm", namingFile("C:\\TEMP\\客戶資料.DBF"));
const AddStop insup("insup", namingFile("C:\\TEMP\\廠商資料.DBF"));
const AddStop initems("initems", namingFile("C:\\TEMP\\會計科目.DBF"));

} // namespace
} // namespace revoz
