/*
 * Runs an office's script against a form, which the script sees as `ooKey`. The prelude turns a
 * dotted name into a path and calls back into C++ with it; findPart resolves the path, and
 * property and setProperty read or write what it leads to. runFormScript sets this up and lets
 * faults through, while runAdjustScript finds the form's own file and turns faults into a message.
 */
#include "framework/adjust_script.h"

#include "core/script_library.h"
#include "framework/form.h"
#include "framework/look.h"
#include "framework/rules/messages.h"
#include "platform/os/files.h"

#include <QLayout>
#include <QRegularExpression>

namespace revoz {
namespace {

/// `ooKey` is a path that grows with each name until the name is a property.
const char* const prelude = R"js(
var rgb = (red, green, blue) => red + 256 * green + 65536 * blue;
var ooKey = ((has, get, set, own) => {
    const properties = ["caption", "visible", "enabled", "value", "forecolor", "backcolor", "left", "top", "width", "height"];
    const inner = ["form1", "label1", "text1", "grid1", "header1", "cmdmenu1", "fpointer1", "prtseter1"];
    const at = path => new Proxy({}, {
        get(target, key) {
            const name = String(key).toLowerCase();
            if (properties.includes(name) || (path.length === 0 && own(name)))
                return get(path, name);
            return inner.includes(name) ? at(path) : has(path.concat(name)) ? at(path.concat(name)) : undefined;
        },
        set(target, key, value) {
            set(path, String(key).toLowerCase(), value);
            return true;
        }
    });
    return at([]);
})(hasPart, getPart, setPart, ownProperty);
)js";

/// What a path leads to: the form, a control, or a column of a grid.
struct Part {
    Form& form;
    Control* control = nullptr;
    int column = -1;

    // A column has no widget of its own and answers with its grid's.
    QWidget* widget() const { return control ? control->widget() : &form; }
    Grid* grid() const { return dynamic_cast<Grid*>(control); }
    Editor* editor() const { return dynamic_cast<Editor*>(control); }
};

// An empty path is the form, one name a control, two names a column of a grid; anything else leads
// nowhere. `ooKey.xbrowse1.column2.header1.caption` arrives as `xbrowse1`, `column2`, because the
// prelude drops inner names such as `header1`.
std::optional<Part> findPart(Form& form, const QStringList& path) {
    Part part{form};
    if (!path.isEmpty() && !(part.control = form.control(path[0])))
        return std::nullopt;
    if (path.size() < 2)
        return part;
    part.column = part.grid() && path.size() == 2 ? part.grid()->columnNamed(path[1]) : -1;
    return part.column < 0 ? std::nullopt : std::optional(part);
}

QVariant property(const Part& part, const QString& name) {
    const QWidget* widget = part.widget();
    if (!part.control && part.form.scriptProperties.contains(name))
        return part.form.scriptProperties.at(name);
    if (name == "caption")
        return part.column >= 0 ? part.grid()->header(part.column)
               : part.control   ? part.control->caption()
                                : part.form.caption();
    if (name == "value")
        return part.editor() ? toScript(part.editor()->value()) : QVariant();
    if (name == "visible")
        return !part.control || part.control->visible();
    if (name == "enabled")
        return !part.control || part.control->enabled();
    // setColour leaves the colour here; before a script has set one, the result is empty.
    if (name.endsWith("color"))
        return widget->property(name.toLatin1());
    // Brings pending layout changes into effect first; a form that is just opening could otherwise
    // give places and sizes not yet worked out.
    part.form.layout()->activate();
    const QRect box(widget->mapTo(&part.form, QPoint()), widget->size());
    return name == "left" ? box.left() : name == "top" ? box.top() : name == "width" ? box.width() : box.height();
}

void setColour(const Part& part, const QString& name, const QVariant& value) {
    // Text is read as a colour such as "#ff0000". A number comes from the prelude's rgb, with red
    // in the lowest byte: rgb(0, 0, 255) gives 255 * 65536 = 16711680.
    const QColor colour =
        value.typeId() == QMetaType::QString ? QColor(value.toString()) : look::colourOf(value.toInt());
    QWidget* widget = part.widget();
    widget->setProperty(name.toLatin1(), colour.name());
    const QString rule = (name == "forecolor" ? "color: " : "background: ") + colour.name();
    // Appended, because a later rule wins over an earlier equal one and the other colour's rule
    // has to stay. The form's rule names only `#content`, so that it does not match the controls
    // too.
    widget->setStyleSheet(widget->styleSheet() + (part.control ? "* { " : "#content { ") + rule + " }");
}

void setGeometry(const Part& part, const QString& name, int value) {
    QWidget* widget = part.widget();
    if (name == "width" || name == "height")
        return name == "width" ? widget->setFixedWidth(value) : widget->setFixedHeight(value);
    if (!part.control)
        return;
    // A control that is given a place leaves the layout.
    const QPoint corner(name == "left" ? value : property(part, "left").toInt(),
                        name == "top" ? value : property(part, "top").toInt());
    // The corner had to be read before this, while the control still had its old place: with left
    // = 40, a control at 10, 25 moves to 40, 25. Changing the parent hides a widget, hence the
    // show at the end.
    widget->setParent(&part.form);
    widget->adjustSize();
    widget->move(corner);
    widget->show();
}

// The first matching test wins. A column part also has a control, its grid, so the column tests
// must come first, or `column2.caption` would change the grid's caption. Hiding a column sets its
// width to 0. What no test takes, such as visible on the form itself, throws.
void setProperty(const Part& part, const QString& name, const QVariant& value) {
    static const QRegularExpression geometry("^(left|top|width|height)$");
    if (!part.control && part.form.scriptProperties.contains(name))
        part.form.scriptProperties[name] = value.toString();
    else if (part.column >= 0 && name == "caption")
        part.grid()->setHeader(part.column, value.toString());
    else if (part.column >= 0 && (name == "width" || name == "visible"))
        part.grid()->setColumnWidth(part.column, name == "width" ? value.toInt() : value.toBool() ? -1 : 0);
    else if (name == "caption")
        part.control ? part.control->setCaption(value.toString()) : part.form.setCaption(value.toString());
    else if (name == "value" && part.editor())
        part.editor()->setValue(fromScript(value, part.editor()->value()));
    else if (name == "visible" && part.control)
        part.control->setVisible(value.toBool());
    else if (name == "enabled" && part.control)
        part.control->setEnabled(value.toBool());
    else if (name == "forecolor" || name == "backcolor")
        setColour(part, name, value);
    else if (geometry.match(name).hasMatch())
        setGeometry(part, name, value.toInt());
    else
        throw Error("無此屬性(" + name.toStdString() + ")");
}

} // namespace

void runFormScript(Form& form, const QString& source, const QString& fileName) {
    const auto partOf = [&](const QVariantList& arguments) {
        return findPart(form, arguments.value(0).toStringList());
    };
    ScriptHost host;
    offerLibrary(host, form.app);
    host.define("hasPart", [&](const QVariantList& all) { return partOf(all).has_value(); });
    host.define("getPart",
                [&](const QVariantList& all) { return property(partOf(all).value(), all.value(1).toString()); });
    host.define("ownProperty",
                [&](const QVariantList& all) { return form.scriptProperties.contains(all.value(0).toString()); });
    host.define("setPart", [&](const QVariantList& all) {
        setProperty(partOf(all).value(), all.value(1).toString(), all.value(2));
        return QVariant();
    });
    // The prelude takes the four functions as arguments in its last line, so they must be defined
    // by now, and `source` needs the `ooKey` it makes.
    host.run(prelude, "ooKey");
    host.run(source, fileName);
}

void runAdjustScript(Form& form) {
    const QString written = "prg\\Scr_" + form.internalName + ".prg";
    try {
        const Path file = form.app.resolve(written);
        // Most are the shipped ones, which hold only comments: they need no script engine.
        static const QRegularExpression code(R"(^\s*(?!//)\S)", QRegularExpression::MultilineOption);
        // A missing file gives an empty source, which has no code and so passes in silence. One
        // line that starts with something other than `//` is enough to run the script.
        if (const QString source = isFile(file) ? readScript(file) : QString(); source.contains(code)) {
            try {
                runFormScript(form, source, written);
                form.app.noteScriptRun(file, std::nullopt);
            } catch (const ScriptError& fault) {
                form.app.noteScriptRun(file, fault);
                throw;
            }
        }
    } catch (const Error& error) {
        // The fault is reported and goes no further, so a faulty script does not keep the form
        // from opening.
        Said said = form.app.fill(msg::adjustScriptFaulty, written);
        said.text += '\n' + QString::fromUtf8(error.what());
        form.app.say(said);
    }
}

} // namespace revoz
