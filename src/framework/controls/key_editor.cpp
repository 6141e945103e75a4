/*
 * Tests a typed code against a local table or one on the server, and lets it pass or refuses it.
 * The setters return the editor, so that rules can be chained; accepts() applies them, asking
 * onServerFile() once onServer() has named a table and onFile() otherwise. With own() the answer
 * is turned round: a code that is found is refused. A code chosen in the lookup window is kept in
 * picked_ and needs no test until the box is entered anew.
 */
#include "framework/controls/key_editor.h"

#include "core/server_access.h"

#include "framework/form.h"
#include "framework/rules/messages.h"
#include "framework/rules/record_logic.h"

#include <QLineEdit>

namespace revoz {

KeyEditor::KeyEditor(Form& form, const TextField& field, const QString& caption) : TextEditor(form, field, caption) {}

KeyEditor& KeyEditor::in(const TextField& code) {
    code_ = code;
    return *this;
}

KeyEditor& KeyEditor::own() {
    own_ = true;
    TextField key(field().name(), field().width);
    key.table = field().table;
    return in(key);
}

KeyEditor& KeyEditor::lookup(const QString& window, int row, int column) {
    tip(form_.app.pick(words::doubleClickToBrowse));
    box_->setProperty("lookup", true);
    width(displayWidth() + 2); // room for the sign that tells of the lookup
    picker_ = [this, window, row, column] {
        const auto code = form_.app.open(window, {.given = LookupStart{Text::lossy(box_->text()), {{row, column}}}});
        if (!code)
            return;
        box_->setText(code->cut(field().width).str());
        noteChoice();
        // Read back through value() after the cut, so that accepts() compares it with what the
        // same call returns there.
        picked_ = value().as<Text>();
        selectAll();
    };
    return *this;
}

KeyEditor& KeyEditor::pexitcond(std::function<bool(const Text&)> accepts) {
    pexitcond_ = std::move(accepts);
    return *this;
}

KeyEditor& KeyEditor::bare() {
    bare_ = true;
    return *this;
}

KeyEditor& KeyEditor::whole() {
    whole_ = true;
    return *this;
}

KeyEditor& KeyEditor::upperCase() {
    upperCase_ = true;
    return *this;
}

QString KeyEditor::admit(const QString& text) const {
    QString code = foldFullWidth(text);
    // Comes after the folding and before the base class applies a mask, so that the mask judges
    // the final characters. Only those below 0x80 are turned.
    if (upperCase_ || form_.app.marks.isOn(mark::upperCaseKeys)) {
        for (QChar& c : code)
            c = c.unicode() < 0x80 ? c.toUpper() : c;
    }
    return TextEditor::admit(code);
}

bool KeyEditor::live() const {
    return TextEditor::live() && (!own_ || form_.state() == FormState::Add);
}

void KeyEditor::entered(Arrival arrival) {
    picked_.reset();
    TextEditor::entered(arrival);
}

KeyEditor& KeyEditor::onServer(const QString& table, const QString& column, const QString& psqlwhere) {
    server_ = ServerColumn{table, column, psqlwhere};
    // Keeps accepts() from passing every code for want of a field; the server test itself reads
    // only server_.
    code_ = TextField(column.toStdString(), 0);
    return *this;
}

std::optional<bool> KeyEditor::onServerFile(const Text& code) const {
    RemoteConnection* connection = sharedConnection(form_.app);
    QString sql = QString("select %1 from %2 where %1 = ?").arg(server_->column, server_->table);
    if (!isBare() && !server_->psqlwhere.trimmed().isEmpty())
        sql += " and (" + server_->psqlwhere + ")";
    try {
        // Thrown here so that a missing connection and a failed query end in the same message and
        // the same empty answer.
        if (!connection)
            throw RemoteError("no connection");
        const ResultSet rows = connection->select(sql, {code});
        if (rows.empty())
            return false;
        // In grids and ranges a last row with a blank key counts as none.
        return !isBare() || !rows.rows().back().valueAt(rows.shape().columns().front()).blank();
    } catch (const RemoteError&) {
        form_.app.say(msg::keyChannelFailed);
        return std::nullopt;
    }
}

bool KeyEditor::onFile(const Text& code) const {
    // With the query test on, "A1" passes when "A123" is stored, as the range runs from "A1" to
    // "A1" and a byte FF. An own key is left out: "A1" may be new although "A123" exists.
    const bool beginningPasses = isBare() && !whole_ && !own_ && form_.app.marks.isOn(mark::keyTestByQuery);
    return form_.app.data.read([&](Reader& db) {
        if (!beginningPasses)
            return db.find(*code_, code).has_value();
        return db.between(*code_, {code, code + Text::fromBytes("\xFF")}).next();
    });
}

bool KeyEditor::accepts() {
    const Text entered = value().as<Text>(), code = isBare() ? entered.trimmed() : entered;
    // An empty code passes, even as an own key. A picked code still in the box skips the lookup,
    // but never for an own key.
    if (!code_ || code.empty() || (!own_ && picked_ == entered))
        return true;
    bool found = false;
    if (server_) {
        const auto answer = onServerFile(code);
        if (!answer)
            return false;
        found = *answer;
    } else {
        found = onFile(code);
    }
    // pexitcond_ is asked only when the code is not found and is not an own key; it gets the text
    // with its leading blanks.
    if (own_ ? !found : found || (pexitcond_ && pexitcond_(entered))) {
        if (found && code != entered)
            setValue(code);
        return true;
    }
    form_.app.say(own_ ? msg::keyOnFile : msg::notOnFile);
    return false;
}

} // namespace revoz
