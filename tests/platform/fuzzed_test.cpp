/*
 * Feeds every file in the fixtures folder to the fuzzer's reader and expects no exception, so a
 * new sample needs only a new file.
 */
#include "../../tools/fuzz/readers.h"
#include "platform/os/files.h"
#include "support/testing.h"
#include "support/tests_folder.h"

namespace revoz {
namespace {

TEST(Fuzzed, WhatTheFuzzerOnceFoundDoesNoHarm) {
    const TempFolder folder;
    const Path fixtures = Path(testsFolder) / "platform/fuzzed";
    for (const std::string& name : fileSystem().list(fixtures))
        EXPECT_NO_THROW(readAnything(readFile(fixtures / name), folder.path())) << name;
}

} // namespace
} // namespace revoz
