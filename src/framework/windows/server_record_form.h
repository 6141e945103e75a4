// The frame of a record editor whose head and lines are tables on the database server: the same bars as every record
// editor, over the run's shared connection.
#pragma once

#include "framework/form.h"
#include "framework/rules/server_record_logic.h"

namespace revoz {

class ServerRecordForm : public Form {
    /// Stands in for the shared connection when there is none, so that the form can say so and close.
    std::unique_ptr<RemoteConnection> unconnected_;

public:
    /// The head is `head`, whose first key field is the record's key.
    ServerRecordForm(const Opening& opening, const QString& caption, const RemoteTable& head, const TextField& key,
                     ServerKeys keys = {});

protected:
    virtual void add();
    virtual void edit();
    /// False refuses the save and keeps the input; it says why itself. It can also complete the record.
    virtual bool mayBeSaved() { return true; }
    virtual void save();
    virtual void remove();
    virtual void undo();
    virtual void leave();
    void opened() override;
    QString stateWord() const override;

    /// Lines of the head, by the head's key in this field of theirs.
    RemoteView& lines(const RemoteTable& table, const AnyField& headKey);

    RemoteConnection& connection;
    RemoteView record;
    ServerRecordLogic logic;
    const TextField keyField;

private:
    void focusKey();

    std::vector<std::unique_ptr<RemoteView>> lines_;
};

} // namespace revoz
