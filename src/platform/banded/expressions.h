// A layout's expressions. A plain name, a name compared with a constant, and a sum of number columns are worked out
// here; only what is left reaches the script engine, compiled once. Names match in any letter case.
#pragma once

#include "platform/script/script_host.h"
#include "platform/tables/row.h"

#include <map>

namespace revoz::banded {

/// The values of one run, by name.
using Variables = std::map<QString, Value>;

class Expressions {
public:
    using Compiled = std::function<Value()>;
    using Library = std::function<void(ScriptHost&)>;

    /// `library` is called if, and when, a script engine is needed.
    Expressions(Shape shape, const Variables& variables, Library library, QString fileName);

    /// Throws ScriptError, at once or when it is evaluated.
    Compiled compile(const QString& source, int line);

    // What the expressions see.
    const Row* row = nullptr;
    int recno = 0;
    int pageno = 0;
    int nTotpage = 0;
    /// Whether a script expression reads `nTotpage`, which is known only after a first pass.
    bool scriptsReadPageTotal = false;

private:
    const Column* columnNamed(const QString& name) const;
    Compiled named(const QString& name) const;
    Compiled comparison(const QString& source) const;
    /// Exact, as a script's sum would not be.
    Compiled sum(const QString& source) const;
    Compiled scripted(const QString& source, int line);

    Shape shape_;
    Variables variables_;
    Library library_;
    QString fileName_;
    std::unique_ptr<ScriptHost> host_;
};

} // namespace revoz::banded
