/*
 * Runs short scripts through ScriptHost and checks what they can reach, how their failures are
 * reported and how they are stopped. Native functions and variables are defined on a host first,
 * then run evaluates a source under a file name, and that name comes back in the error text
 * together with a line. The same host can run several sources in turn, which the tests use to load
 * a library before a script and to go on after an interruption.
 */
#include "platform/script/script_host.h"
#include "support/testing.h"

#include <thread>

namespace revoz {
namespace {

using namespace std::chrono_literals;

TEST(Scripts, SeeOnlyWhatTheyAreHanded) {
    ScriptHost host;
    QString title = "甲";
    host.define("twice", [](const QVariantList& all) { return all.value(0).toInt() * 2; });
    // The variable lives in C++: += reads it through the first function and writes it through the
    // second, so the local title changes as well.
    host.defineVariable(
        "title", [&] { return title; }, [&](const QVariant& value) { title = value.toString(); });
    EXPECT_EQ(host.run("title += twice(21)", "a.prg"), "甲42");
    EXPECT_EQ(title, "甲42");
    // In JavaScript typeof yields "undefined" for an unknown name instead of throwing, so one look
    // is enough for each.
    for (const char* name : {"Qt", "XMLHttpRequest", "require", "print", "bridge"})
        EXPECT_EQ(host.run(QString("typeof ") + name, "a.prg"), "undefined") << name;
}

TEST(Scripts, ErrorsTellTheFileAndTheLine) {
    // Every source fails on its third line, each in another way. A thrown string or number is no
    // Error object and carries no position of its own, and refuse fails in C++.
    for (const char* source : {"1;\n\nvar = 3;", "1;\n\nmissing();", "1;\n\nthrow '停';",
                               "function f() {\n\nthrow 5; }\nf();", "1;\n\nrefuse();"}) {
        ScriptHost host;
        host.define("refuse", [](const QVariantList&) -> QVariant { throw Error("不行"); });
        EXPECT_THAT(errorOf([&] { host.run(source, "prg\\a.prg"); }), HasSubstr("prg\\a.prg 第3行")) << source;
    }
    EXPECT_THAT(errorOf([] { ScriptHost::checkSyntax("ok();\nif (", "b.prg"); }), HasSubstr("b.prg 第2行"));
    // The check only parses: the endless loop is not run and the unknown function is not missed.
    EXPECT_NO_THROW(ScriptHost::checkSyntax("for (;;) unknown();", "b.prg"));
}

TEST(Scripts, AnErrorIsToldAtItsOwnLineWhateverWrapsIt) {
    // A library of another file, whose own lines must not be taken for the script's.
    const QString library = "\n\nfunction each(list, work) {\n    for (const item of list)\n        work(item);\n}\n"
                            "function run(expression) {\n    return new Function('return (' + expression + ')')();\n}\n"
                            "function fail() {\n    throw new Error('壞了');\n}\n";
    const QStringList faults{"nosuch;",
                             "refuse();",
                             "each([1], x => nosuch(x));",
                             "run('nosuch');",
                             "fail();",
                             "if (",
                             "each([1], function (x) {\n    return x.a.b;\n});"};
    for (const QString& fault : faults) {
        // Zero puts the fault on the very first line, where an offset by one would show.
        for (const int before : {0, 4, 9}) {
            QStringList lines(before, "var ok = 1;");
            lines << fault;
            const int line = before + 1 + (fault.startsWith("each([1], f") ? 1 : 0);
            ScriptHost host;
            host.define("refuse", [](const QVariantList&) -> QVariant { throw Error("不行"); });
            host.run(library, "listing.js");
            const std::string error = errorOf([&] { host.run(lines.join('\n'), "ex_a.prg"); });
            EXPECT_THAT(error, HasSubstr("ex_a.prg 第" + std::to_string(line) + "行")) << fault.toStdString() << before;
            if (fault == "if (") {
                EXPECT_THAT(errorOf([&] { ScriptHost::checkSyntax(lines.join('\n'), "ex_a.prg"); }),
                            HasSubstr("第" + std::to_string(line) + "行"));
            }
        }
    }
}

TEST(Scripts, OneThatIsStuckIsStoppedAndTheHostGoesOn) {
    ScriptHost host;
    host.define("nothing", [](const QVariantList&) { return QVariant(); });
    host.setTimeLimit(100ms);
    // In the last source the script catches whatever is thrown inside it and loops on, so the
    // interruption must not be something a script can catch and survive.
    for (const char* source : {"for (;;);", "for (;;) nothing();", "for (;;) try { for (;;); } catch (e) {}"})
        EXPECT_THROW(host.run(source, "a.prg"), ScriptError) << source;

    host.setTimeLimit(1h);
    // Declared after host and so destroyed before it: the thread is joined while the host it calls
    // still exists.
    std::jthread user;
    // Starting the thread from inside the script ensures that stop arrives during a run, and the
    // limit of an hour rules out the timer as the cause.
    host.define("started", [&](const QVariantList&) {
        user = std::jthread([&] { host.stop(); });
        return QVariant();
    });
    EXPECT_THROW(host.run("started(); for (;;);", "a.prg"), ScriptError);
    // An earlier stop must not linger and end the next run.
    EXPECT_EQ(host.run("1 + 1", "a.prg"), 2);
}

} // namespace
} // namespace revoz
