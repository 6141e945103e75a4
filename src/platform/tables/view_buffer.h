// All rows of a view in memory, to be edited together and written in one save: the lines of a document, or a list.
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/tables/result_set.h"

namespace revoz {

/// Gives a view's parameter; it is asked at each requery.
using ViewParameter = std::function<Value()>;

/// Each row is written back to the very record it was read from, and only the fields that were changed.
class ViewBuffer : public ResultSet {
public:
    /// Reads the rows at once.
    ViewBuffer(DataFolder& data, const View& view, ViewParameter parameter = {});

    bool changed() const override;
    void revert() override;
    void requery() override;
    void store(Transaction& transaction, Force force) override;
    /// For a new head, which has no lines whatever is stored under a blank key.
    void startEmpty();
    /// Deletes the rows that the view would list now, whatever was read earlier.
    void removeStored(Transaction& transaction);
    /// The rows as they were read.
    const std::vector<Row>& asRead() const { return asRead_.rows(); }

private:
    ResultSet select(Reader& db) const;
    void countAsStored(Transaction& transaction, const ResultSet& stored);

    DataFolder& data_;
    const View& view_;
    ViewParameter parameter_;
    DataUse use_;
    ResultSet asRead_;
};

} // namespace revoz
