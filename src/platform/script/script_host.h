// Runs the JavaScript that users write: adjust scripts, export programs, layout expressions, typed commands.
//
// A script sees the language and what it is handed, nothing else: no files, no network, no other programs.
#pragma once

#include "platform/values/error.h"
#include "platform/values/value.h"

#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>

namespace revoz {

class ScriptError : public Error {
public:
    ScriptError(const QString& file, int line, const QString& message);

    QString file;
    int line;
    QString message;
};

/// Text is a string, a number a number, a date a Date, and the empty date null.
QVariant toScript(const Value& value);
/// A script's value as a value of the same type as `like`. Throws Error when it makes no sense as one.
Value fromScript(const QVariant& value, const Value& like);
/// As a value of whatever type it has.
Value fromScript(const QVariant& value);

class ScriptHost {
public:
    /// An Error that it throws becomes an exception in the script. Missing arguments read as invalid variants.
    using Function = std::function<QVariant(const QVariantList&)>;
    /// A compiled expression; it must not outlive its host.
    using Expression = std::function<QVariant()>;

    ScriptHost();
    ~ScriptHost();

    void define(const QString& name, Function function);
    /// Without `set`, the variable is read-only.
    void defineVariable(const QString& name, std::function<QVariant()> get, std::function<void(QVariant)> set = {});
    void setValue(const QString& name, const QVariant& value);

    /// Returns the value of the last statement. Throws ScriptError.
    QVariant run(const QString& source, const QString& fileName);
    Expression compile(const QString& expression, const QString& fileName, int line = 1);
    /// Throws ScriptError for a syntax error, and runs nothing.
    static void checkSyntax(const QString& source, const QString& fileName);

    /// A script that has run this long is taken to be stuck, and is stopped. Time at a message box does not count.
    void setTimeLimit(std::chrono::milliseconds limit);
    /// Ends the running script with a ScriptError. It can be called from any thread.
    void stop();

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace revoz
