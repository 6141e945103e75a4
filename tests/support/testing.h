// What every test includes: GoogleTest, readable values in its messages, and other programs as witnesses.
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/values/value.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace revoz {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.str(DateStyle::YearMonthDay).toStdString();
}
inline void PrintTo(const Text& value, std::ostream* out) {
    ::PrintTo(value.str(), out);
}
inline void PrintTo(const Decimal& value, std::ostream* out) {
    PrintTo(Value(value), out);
}
inline void PrintTo(const Date& value, std::ostream* out) {
    PrintTo(Value(value), out);
}

/// What a program prints. The test fails when the program does.
std::string outputOf(const QString& program, const QStringList& arguments);
/// Runs a script in Debian's own Python, which has the table and workbook readers. `sys.argv[1]` is `argument`.
std::string python(const QString& script, const Path& argument);

/// The text of the Error that `work` throws; no text when it throws none.
std::string errorOf(const std::function<void()>& work);

/// How long a test waits for what another program or process does, on a machine that is busy with other work.
inline constexpr std::chrono::milliseconds patience = std::chrono::minutes(2);
/// Waits until `happened`, such as a file that a child process writes, looking at a pace that leaves the machine to
/// the others. Fails with what it waited for when the deadline passes.
::testing::AssertionResult waitFor(const std::string& what, const std::function<bool()>& happened,
                                   std::chrono::milliseconds deadline = patience);

/// The tests run every work of a read or a write twice. A test whose work does something outside on purpose, such as
/// restarting a server or starting another process, holds one of these, so that only a real repair runs it again.
class WorksRunOnce {
public:
    WorksRunOnce() : was_(std::exchange(DataFolder::repeatEachWork, false)) {}
    WorksRunOnce(const WorksRunOnce&) = delete;
    ~WorksRunOnce() { DataFolder::repeatEachWork = was_; }

private:
    bool was_;
};

} // namespace revoz
