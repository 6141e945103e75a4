// The frame of the forms that edit a whole small table in one grid, under the list bar (`cmdmenu2`).
#pragma once

#include "framework/form.h"
#include "framework/rules/list_logic.h"

namespace revoz {

class ListForm : public Form {
public:
    /// `pdelkey` tells the rows that are left blank, which a save drops.
    ListForm(const Opening& opening, const QString& caption, const View& view, std::function<bool(const Row&)> pdelkey,
             const QString& helpTopic = {});

protected:
    /// Fills the form with the grid. Print and query are hidden until a member shows them.
    Grid& setColumns(std::vector<GridColumn> columns);
    Button& barButton(const QString& name) const { return dynamic_cast<Button&>(*control(name)); }

    virtual void edit();
    virtual void save() { logic.save(); }
    virtual void undo() { logic.undo(); }
    virtual void query() {}
    virtual void print() {}

    ViewBuffer rows;
    ListLogic logic;

private:
    QString stateWord() const override;

    Grid* grid_ = nullptr;
};

} // namespace revoz
