// A HylaFAX server on loopback, with a spool folder of its own: hfaxd takes the clients' requests and faxq queues the
// jobs. With no modem a job waits in the queue, where faxstat shows it. Both are started here and stopped by their
// process ids. HylaFAX's servers take the identity of its fax user, uucp, so they run only for root.
#pragma once

#include "platform/os/files.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <unistd.h>

namespace revoz {

class FaxServer {
public:
    static bool canRun() { return geteuid() == 0 && getpwnam("uucp") && isFile("/usr/sbin/hfaxd"); }

    FaxServer() {
        // The fax user must reach the spool through the test's own folder, which lies where it may enter.
        std::filesystem::permissions(folder_.path(), std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        for (const char* queue : {"etc", "sendq", "docq", "doneq", "tmp", "status", "info", "log", "recvq", "pollq",
                                  "archive", "client", "dev"})
            makeFolders(spool() / queue);
        replaceFile(spool() / "etc/setup.cache", ""); // faxq starts only once the server has been set up
        replaceFile(spool() / "etc/hosts.hfaxd", "127.0.0.1\n");
        std::filesystem::permissions(spool() / "etc/hosts.hfaxd",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        const passwd* fax = getpwnam("uucp");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(spool()))
            EXPECT_EQ(chown(entry.path().c_str(), fax->pw_uid, fax->pw_gid), 0);
        EXPECT_EQ(chown(spool().c_str(), fax->pw_uid, fax->pw_gid), 0);
        replaceFile(folder_ / ".hylarc", "JobFmt: \"%j|%e|%R|%S\"\n");

        startScheduler();
        // A free port now may be taken by the time hfaxd binds it: then it ends, and another is tried.
        for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            const int port = probe.serverPort();
            probe.close();
            hfaxd_.start("/usr/sbin/hfaxd",
                         {"-d", "-q", spool().c_str(), "-l", "127.0.0.1", "-i", QString::number(port)});
            if (answersOn(port))
                port_ = port;
            else
                stop(hfaxd_);
        }
        EXPECT_NE(port_, 0) << "hfaxd did not start";
    }
    FaxServer(const FaxServer&) = delete;
    ~FaxServer() {
        stop(hfaxd_);
        stop(faxq_);
    }

    /// As a client names it.
    QString address() const { return "127.0.0.1:" + QString::number(port_); }
    /// A job refused by the server: with no scheduler, hfaxd cannot queue it.
    void stopScheduler() { stop(faxq_); }

    /// The queued jobs as faxstat lists them, one a line: "number|fax number|recipient|sender".
    std::string jobs() const {
        const std::string listed =
            outputOf("/usr/bin/env", {"HOME=" + QString(folder_.path().c_str()), "faxstat", "-s", "-h", address()});
        std::string jobs = listed.substr(listed.find("JID|"));
        std::erase(jobs, '\r');
        return jobs;
    }
    /// The job's queue file, whose lines are "name:value".
    std::string queueFile(int job) const { return readFile(spool() / ("sendq/q" + std::to_string(job))); }

private:
    Path spool() const { return folder_ / "spool"; }

    void startScheduler() {
        faxq_.start("/usr/sbin/faxq", {"-D", "-q", spool().c_str()});
        // It is ready once it listens on its pipe.
        while (!std::filesystem::exists(spool() / "FIFO") && faxq_.state() != QProcess::NotRunning)
            faxq_.waitForFinished(10);
        EXPECT_TRUE(std::filesystem::exists(spool() / "FIFO")) << "faxq did not start";
    }

    bool answersOn(int port) {
        while (hfaxd_.state() != QProcess::NotRunning) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            if (socket.waitForConnected(1000) && socket.waitForReadyRead(30000))
                return socket.readLine().startsWith("220");
            hfaxd_.waitForFinished(20);
        }
        return false;
    }

    static void stop(QProcess& server) {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        if (!server.waitForFinished(30000)) {
            server.kill();
            server.waitForFinished();
        }
    }

    TempFolder folder_{placeReachableBy("uucp") / "fax-XXXXXX"};
    QProcess faxq_, hfaxd_;
    int port_ = 0;
};

} // namespace revoz
