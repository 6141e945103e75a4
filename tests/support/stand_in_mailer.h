// A `sendmail` on the path that keeps each message it is handed as mail-1.eml, mail-2.eml, … in its folder, fails
// from a given message on, and can take one message and never answer.
#pragma once

#include "platform/os/files.h"
#include "support/temp_folder.h"

#include <QByteArray>

namespace revoz {

class StandInMailer {
public:
    /// `hangsAt`: its run of that number (counted from 1) takes the message and then waits until it is killed.
    explicit StandInMailer(int failsFrom = 0, int hangsAt = 0) {
        const Path program = folder_ / "sendmail";
        replaceFile(program, "#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho >> runs\n[ $(wc -l < runs) -eq " +
                                 std::to_string(hangsAt) +
                                 " ] && cat > /dev/null && exec sleep 600\n"
                                 "n=$(($(ls mail-*.eml 2>/dev/null | wc -l) + 1))\n[ " +
                                 std::to_string(failsFrom) + " -gt 0 ] && [ $n -ge " + std::to_string(failsFrom) +
                                 " ] && exit 75\ncat > mail-$n.eml\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        qputenv("PATH", folder_.path().c_str() + (':' + path_));
    }
    StandInMailer(const StandInMailer&) = delete;
    ~StandInMailer() { qputenv("PATH", path_); }

    Path folder() const { return folder_.path(); }
    int count() const {
        int n = 0;
        while (isFile(folder_ / ("mail-" + std::to_string(n + 1) + ".eml")))
            ++n;
        return n;
    }

private:
    TempFolder folder_;
    QByteArray path_ = qgetenv("PATH");
};

} // namespace revoz
