// `autondx`: maintenance and structure update of all five databases, and loading the sample company. Emptying and
// the sample company leave the messages and to-do items of CR as they are.
#include "maintenance/forms.h"
#include "maintenance/gendbc.h"
#include "maintenance/rules/sample_folder.h"

namespace revoz {
namespace {

class IndexForm : public Gendbc {
public:
    explicit IndexForm(const Opening& opening) : Gendbc(opening, "系統資料索引管理系統") {
        arrange({button("載入範例", [this] { loadSample(); }).named("sample")});
    }

private:
    void maintain(const QString& entry) override {
        Tables tables = maintainedTables();
        std::ranges::copy(carriedTables(), std::back_inserter(tables));
        pack({tables,
              [&](const Table& table) { return entry == "ZAP" && !std::ranges::count(carriedTables(), &table); }});
    }

    void restructure(const QString& entry) override {
        update({.source = entry == "NEW" ? std::nullopt : std::optional(entry)});
    }

    bool speaksEnglish() const override { return false; }

    void loadSample() {
        if (app.say(msg::sampleOverwrites) != Answer::Yes)
            return;
        set(entryField, sampleEntry);
        pressRestructure();
    }
};

} // namespace

void registerIndexForm(FormRegistry& forms) {
    forms.add<IndexForm>({"autondx", bar("系統資料索引", {8, 1})});
}

} // namespace revoz
