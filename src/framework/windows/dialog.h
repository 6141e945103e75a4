// The frame of a small modal window with OK and quit: query windows, and whatever else asks for a few values.
#pragma once

#include "framework/form.h"

namespace revoz {

class Dialog : public Form {
public:
    /// The two buttons show only pictures, unless they are given captions. Esc quits.
    Dialog(const Opening& opening, const QString& caption, UsesData usesData = UsesData::Yes);

protected:
    /// OK was pressed, and the current box has passed its test. It calls finish() when the window is to close.
    virtual void accept() = 0;
    virtual void quit() { finish(); }

    /// Opens a result window over the rows, and returns the key chosen there.
    std::optional<Text> pickFrom(const QString& resultWindow, ResultSet rows);

    Button& okButton;
};

} // namespace revoz
