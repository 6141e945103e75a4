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

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

#include <fcntl.h>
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
        // Free ports now may be taken by the time hfaxd binds them: then it ends, and another pair is tried.
        for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
            const int port = freePortPair();
            if (port == 0)
                break;
            hfaxd_.start("/usr/sbin/hfaxd",
                         {"-d", "-q", spool().c_str(), "-l", "127.0.0.1", "-i", QString::number(port)});
            if (answersOn(port))
                port_ = port;
            else
                stop(hfaxd_);
        }
        EXPECT_NE(port_, 0) << "hfaxd did not start on a free pair of ports outside the local port range";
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
        while (!schedulerListens() && faxq_.state() != QProcess::NotRunning)
            faxq_.waitForFinished(10);
        EXPECT_TRUE(schedulerListens()) << "faxq did not start";
    }

    /// Whether faxq holds its pipe open for reading. It makes the pipe a moment before it opens it, and hfaxd,
    /// which opens the pipe without waiting, finds no scheduler in between.
    bool schedulerListens() const {
        const int pipe = ::open((spool() / "FIFO").c_str(), O_WRONLY | O_NONBLOCK);
        if (pipe < 0)
            return false;
        ::close(pipe);
        return true;
    }

    /// An odd port for hfaxd, free with the even one below it. hfaxd sends each listing and document from the port
    /// below its own. A client's connection that left from that port keeps it for a minute after it closes, and
    /// hfaxd then retries its bind for most of a minute while the client waits for the data. The system gives
    /// clients ports only from its local port range, so the pair lies outside it; even below odd keeps the pairs of
    /// two servers apart. 0 when no pair is free.
    static int freePortPair() {
        int low = 32768, high = 60999;
        std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low >> high;
        std::vector<int> pairs;
        for (int port = 1025; port <= 65535; port += 2)
            if (port < low || port - 1 > high)
                pairs.push_back(port);
        std::ranges::shuffle(pairs, std::mt19937(std::random_device()()));
        const auto free = [](int port) {
            QTcpServer probe;
            return probe.listen(QHostAddress::LocalHost, quint16(port));
        };
        const auto pair = std::ranges::find_if(pairs, [&](int port) { return free(port - 1) && free(port); });
        return pair == pairs.end() ? 0 : *pair;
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
