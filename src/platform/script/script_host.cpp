/*
 * Runs JavaScript in a QJSEngine, lets it call C++ functions and stops scripts that work too long.
 * Each host function is kept in a list, and scripts get a small wrapper that passes its index and
 * arguments through ScriptBridge to Engine::call(). Script code runs inside watched(), while a
 * second thread counts busy ticks and interrupts the engine past the limit. Failures come out as
 * ScriptError with a file and line. toScript() and fromScript() convert between table values and
 * script values.
 */
#include "platform/script/script_host.h"

#include "platform/os/lock_rule.h"

#include <QDateTime>
#include <QJSEngine>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <thread>

namespace revoz {

using namespace std::chrono_literals;

/// The one object through which scripts call our functions.
class ScriptBridge : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QJSValue call(int function, const QJSValue& arguments) { return dispatch(function, arguments); }

    std::function<QJSValue(int, const QJSValue&)> dispatch;
};

struct ScriptHost::Engine {
    static constexpr auto tick = 20ms;
    /// The file name of our own few lines of script, which error messages pass over.
    static constexpr const char* ownCode = "revoz-host";

    Engine() {
        // The bridge is a member of Engine, so the script engine's garbage collector must not
        // delete it.
        QJSEngine::setObjectOwnership(&bridge, QJSEngine::CppOwnership);
        bridge.dispatch = [this](int function, const QJSValue& arguments) { return call(function, arguments); };
        // Leaves a script function that takes an index and returns the callable wrapper. The
        // wrapper packs its arguments into one array, so call() has a fixed signature however many
        // a script passes.
        wrap = js.evaluate("(bridge => index => (...all) => bridge.call(index, all))", ownCode)
                   .call({js.newQObject(&bridge)});
        // Returns [value] on success and [null, thrown] on failure. The second element exists only
        // after a throw, so even a thrown undefined is noticed, and an Error returned as a plain
        // value is not mistaken for one.
        invoke = js.evaluate("(run => { try { return [run()]; } catch (thrown) { return [null, thrown]; } })");
        // Started last, when the engine it interrupts is ready.
        watchdog = std::jthread([this](std::stop_token ended) { watch(ended); });
    }

    // The wrapper knows its function only by index, so entries must never be removed from the list
    // or reordered.
    QJSValue function(Function body) {
        functions.push_back(std::move(body));
        return wrap.call({int(functions.size() - 1)});
    }

    QJSValue call(int index, const QJSValue& arguments) {
        // Raised once on entry and once on each way out, so that the count is odd during the call;
        // watch() relies on this.
        ++hostCalls;
        try {
            const QVariant result = functions[index](arguments.toVariant().toList());
            ++hostCalls;
            return js.toScriptValue(result);
        } catch (const std::exception& error) {
            ++hostCalls;
            // A C++ exception must not travel through the script engine. It becomes a script
            // exception, which the script may catch.
            js.throwError(QString::fromUtf8(error.what()));
            return {};
        }
    }

    /// Counts the ticks in which the script is at work. A tick spent wholly inside one of our functions is a wait.
    void watch(const std::stop_token& ended) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any never;
        // Nothing notifies the condition, so each wait lasts one tick, unless the stop request
        // ends it at once and the thread can be joined without delay.
        for (unsigned seen = 0; !never.wait_for(lock, ended, tick, [&] { return ended.stop_requested(); });) {
            const unsigned calls = hostCalls;
            // A wait needs an odd count that did not change since the last tick. Going from 4 to 5
            // still counts as work; 5 seen twice is a wait; 6 seen twice is the script itself at
            // work.
            const bool waiting = std::exchange(seen, calls) == calls && calls % 2 == 1;
            if (running && !waiting && ++ticks > tickLimit)
                js.setInterrupted(true);
        }
    }

    // Every run starts with a fresh tick count and a cleared interrupt. The line is the one
    // reported on a timeout, as an interrupted script gives none of its own.
    template <class Work>
    QJSValue watched(const QString& file, int line, Work work) {
        js.setInterrupted(false);
        ticks = 0;
        ++running;
        QJSValue result = work();
        --running;
        if (js.isInterrupted()) {
            // Cleared again, or the engine would refuse whatever is run next.
            js.setInterrupted(false);
            throw ScriptError(file, line, "程式執行過久,已被中止");
        }
        return result;
    }

    QJSValue evaluate(const QString& source, const QString& file, int firstLine) {
        QStringList trace;
        const QJSValue result = watched(file, firstLine, [&] { return js.evaluate(source, file, firstLine, &trace); });
        // Both tests are needed: a thrown string leaves a trace but is no Error object. A script
        // whose last value is an Error object also counts as failed.
        if (trace.isEmpty() && !result.isError())
            return result;
        // A thrown string knows no line, but the trace does: "function:line:column:file:name". The line is the
        // script's own, where it called whatever failed: a library of another file, a function made from a text.
        const auto own = std::ranges::find_if(trace, [&](const QString& frame) {
            const QString name = QUrl::fromPercentEncoding(frame.section(':', 3).toUtf8());
            return name == file || name == "file:" + file;
        });
        // The first matching frame is the innermost one in this file. A syntax error has its place
        // in the error object, since the text never ran.
        int line = result.errorType() == QJSValue::SyntaxError || own == trace.end()
                       ? result.property("lineNumber").toInt()
                       : std::abs(own->section(':', 1, 1).toInt());
        // A library that ran a text which the script set earlier tells where it was set: that is the line to mend.
        if (const QJSValue declared = result.property("declaredLine");
            declared.isNumber() && result.property("declaredFile").toString() == file)
            line = declared.toInt();
        throw ScriptError(file, line, result.toString());
    }

    ScriptBridge bridge;
    QJSEngine js;
    QJSValue wrap;
    QJSValue invoke;
    std::vector<Function> functions;
    std::atomic<int> running = 0;
    std::atomic<unsigned> hostCalls = 0; ///< odd while one of our functions runs
    std::atomic<long> ticks = 0;
    std::atomic<long> tickLimit = 10s / tick;
    // Declared last so that it is destroyed first: the thread is stopped and joined while the
    // engine and the counters still exist.
    std::jthread watchdog;
};

// The base class gets the full text with file and line, while `message` keeps the bare one, which
// checkSyntax() compares.
ScriptError::ScriptError(const QString& file, int line, const QString& message)
    : Error(QString("%1 第%2行:%3").arg(file, QString::number(line), message).toStdString()), file(file), line(line),
      message(message) {}

ScriptHost::ScriptHost() : engine_(std::make_unique<Engine>()) {}

ScriptHost::~ScriptHost() = default;

void ScriptHost::define(const QString& name, Function function) {
    engine_->js.globalObject().setProperty(name, engine_->function(std::move(function)));
}

// Makes a global with a getter and a setter, so that each read or assignment in a script calls the
// host. Without `set`, an assignment raises a script error. Being configurable, the variable can
// be defined again under the same name.
void ScriptHost::defineVariable(const QString& name, std::function<QVariant()> get, std::function<void(QVariant)> set) {
    QJSEngine& js = engine_->js;
    QJSValue description = js.newObject();
    description.setProperty("configurable", true);
    description.setProperty("get", engine_->function([get](const QVariantList&) { return get(); }));
    description.setProperty("set", engine_->function([set, name](const QVariantList& arguments) {
        if (!set)
            throw Error(name.toStdString() + "不可修改");
        set(arguments.value(0));
        return QVariant();
    }));
    js.globalObject().property("Object").property("defineProperty").call({js.globalObject(), name, description});
}

// Stores a plain value: unlike with defineVariable(), the host does not notice when a script
// assigns to it.
void ScriptHost::setValue(const QString& name, const QVariant& value) {
    engine_->js.globalObject().setProperty(name, engine_->js.toScriptValue(value));
}

QVariant ScriptHost::run(const QString& source, const QString& fileName) {
    lockrule::require("a script");
    const QJSValue result = engine_->evaluate(source, fileName, 1);
    // Objects other than dates, such as arrays and functions, give an empty result; simple values
    // and dates are converted.
    return result.isObject() && !result.isDate() ? QVariant() : result.toVariant();
}

// The text is parsed once, here, so syntax errors show at once; each call of the result evaluates
// it anew. The result holds a bare pointer to the engine and must not outlive this ScriptHost.
ScriptHost::Expression ScriptHost::compile(const QString& expression, const QString& fileName, int line) {
    // The inner brackets make a text that begins with a brace an object and not a function body.
    // The line break keeps a `//` comment at the end of the expression from swallowing the closing
    // brackets.
    const QJSValue function = engine_->evaluate("(() => (" + expression + "\n))", fileName, line);
    return [engine = engine_.get(), function, fileName, line] {
        const QJSValue outcome = engine->watched(fileName, line, [&] { return engine->invoke.call({function}); });
        if (outcome.hasOwnProperty("1"))
            throw ScriptError(fileName, line, outcome.property(1).toString());
        return outcome.property(0).toVariant();
    };
}

void ScriptHost::checkSyntax(const QString& source, const QString& fileName) {
    // The whole text is parsed before its first statement runs, and that one ends the run.
    const QString parsed = "parsed";
    try {
        // An engine of its own keeps the check apart from the host's globals. The throw stands on
        // the source's first line, so the lines in syntax errors stay right.
        Engine().evaluate("throw '" + parsed + "';" + source, fileName, 1);
    } catch (const ScriptError& error) {
        // Any other message comes from the parser and goes on to the caller.
        if (error.message != parsed)
            throw;
    }
}

void ScriptHost::setTimeLimit(std::chrono::milliseconds limit) {
    // Division rounds down: one second is 50 ticks, and a limit under 20 ms is 0, so the first
    // busy tick ends the script.
    engine_->tickLimit = limit / Engine::tick;
}

void ScriptHost::stop() {
    // Qt allows this from another thread while a script runs; watched() then throws the same
    // ScriptError as for a timeout.
    engine_->js.setInterrupted(true);
}

QVariant toScript(const Value& value) {
    if (value.is<Text>())
        return value.as<Text>().str();
    if (value.is<Decimal>())
        return value.as<Decimal>().toDouble();
    if (value.is<bool>())
        return value.as<bool>();
    const Date date = value.as<Date>();
    // An empty date becomes null, which fromScript() turns back into an empty date. Other dates
    // become local midnight.
    return date.empty() ? QVariant::fromValue(nullptr) : QDate::fromJulianDay(date.julian()).startOfDay();
}

Value fromScript(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double: return Decimal::fromDouble(value.toDouble());
    // Converted to local time before the day is taken: east of Greenwich, local midnight is still
    // the day before in UTC.
    case QMetaType::QDateTime: return Date::fromJulian(value.toDateTime().toLocalTime().date().toJulianDay());
    case QMetaType::Nullptr: return Date();
    default: return value.toString();
    }
}

// Fits a script's value to the type of `like`. Where the types differ it goes through text: "12"
// for a number gives 12, while a text that does not parse as the number or date wanted throws an
// Error that quotes it. For a flag, anything not blank is true.
Value fromScript(const QVariant& value, const Value& like) {
    const Value given = fromScript(value);
    if (given.sameTypeAs(like))
        return given;
    const QString text = given.str(DateStyle::YearMonthDay);
    std::optional<Value> converted;
    if (like.is<Text>())
        converted = text;
    else if (like.is<bool>())
        converted = !given.blank();
    else if (like.is<Decimal>())
        converted = Decimal::parse(text.toStdString());
    else
        converted = Date::parse(text, DateStyle::YearMonthDay);
    if (!converted)
        throw Error("資料型態不符(" + text.toStdString() + ")");
    return *converted;
}

} // namespace revoz

#include "script_host.moc"
