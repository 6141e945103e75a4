/*
 * Gives tests the output of other programs, the text of a thrown Error and a polling wait with a
 * deadline, and holds the main function that prepares the process before any test runs.
 */
#include "support/testing.h"

#include "platform/tables/data_folder.h"
#include "support/no_display.h"

#include <QApplication>
#include <QProcess>

#include <thread>

namespace revoz {

std::string outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    // UnknownError is what QProcess reports when nothing went wrong, so a program that cannot
    // start fails here too. The test goes on with whatever was printed.
    EXPECT_TRUE(process.error() == QProcess::UnknownError && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

std::string python(const QString& script, const Path& argument) {
    return outputOf("/usr/bin/python3", {"-X", "utf8", "-c", "import sys\n" + script, argument.c_str()});
}

// Exceptions of other types pass through to the caller.
std::string errorOf(const std::function<void()>& work) try {
    work();
    return {};
} catch (const Error& error) {
    return error.what();
}

::testing::AssertionResult waitFor(const std::string& what, const std::function<bool()>& happened,
                                   std::chrono::milliseconds deadline) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Pauses run 1, 2, 4, 8, 16, 32 and then 50 ms. The condition is looked at before the
    // deadline, so even a deadline of zero gets one look.
    for (auto pause = std::chrono::milliseconds(1); !happened(); pause = std::min(pause * 2, decltype(pause)(50))) {
        if (Clock::now() - start >= deadline) {
            return ::testing::AssertionFailure()
                   << "waited " << std::chrono::duration_cast<std::chrono::seconds>(deadline).count() << " s for "
                   << what;
        }
        std::this_thread::sleep_for(pause);
    }
    return ::testing::AssertionSuccess();
}

} // namespace revoz

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of argv before Qt reads it.
    testing::InitGoogleMock(&argc, argv);
    // Every read and write runs its work twice, as after a repair, so that a work which changes anything outside
    // itself fails its tests.
    revoz::DataFolder::repeatEachWork = true;
    // Comes before the QApplication, whose constructor settles the platform.
    revoz::useNoDisplay();
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
