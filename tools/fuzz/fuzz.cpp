// The entry for libFuzzer; ./run in this folder builds and starts it.
#include "readers.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static const QTemporaryDir folder;
    revoz::readAnything({bytes, size}, folder.path().toStdString());
    return 0;
}
