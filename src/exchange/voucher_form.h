// The screen of the four voucher exports: a period and two codes that choose cheques, a list of them to untick or
// annotate, and save, which writes one voucher for each ticked cheque into the general ledger.
#pragma once

#include "exchange/rules/vouchers.h"
#include "framework/form.h"

namespace revoz {

class VoucherForm : public Form {
public:
    VoucherForm(const Opening& opening, const VoucherKind* kind);

private:
    enum class Stage { Opened, Loaded, Exported };

    Item filters();
    Item buttons();
    std::vector<GridColumn> columns();
    void load();
    void save();
    /// False after saying why.
    bool datesGiven(const VoucherRun& run, const std::vector<Row>& ticked);
    void clear();

    const VoucherKind& kind_;
    ResultSet lines_;
    Stage stage_ = Stage::Opened;
};

} // namespace revoz
