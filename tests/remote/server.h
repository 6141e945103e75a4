// A database of its own on the test server, which ./check starts for the tests labelled "remote". Without a server
// these tests fail: they never pass by skipping.
#pragma once

#include "core/context.h"
#include "support/testing.h"

#include <QRandomGenerator>

namespace revoz {

/// The server's address and its administrator, as the environment gives them.
inline ConnectionSettings serverAdministrator() {
    const auto variable = [](const char* name) { return qEnvironmentVariable(name); };
    ConnectionSettings settings{"PostgreSQL Unicode", variable("PGHOST"), variable("PGDATABASE"), variable("PGUSER"),
                                variable("PGPASSWORD")};
    settings.extra = {{"PORT", variable("PGPORT")}, {"BoolsAsChar", "0"}};
    return settings;
}

class ServerDatabase {
public:
    ServerDatabase() : name_(QString("test_%1").arg(QRandomGenerator::global()->generate64(), 0, 16)) {
        const ConnectionSettings admin = serverAdministrator();
        if (admin.server.isEmpty() || admin.password.isEmpty())
            ADD_FAILURE() << "No server: run these tests under pg_virtualenv, as ./check does";
        RemoteConnection connection(admin);
        if (!connection.isOpen())
            ADD_FAILURE() << "The server refuses: " << connection.lastError().toStdString();
        else
            connection.execute("create database " + name_);
        witness_ = std::make_unique<RemoteConnection>(settings());
    }
    ~ServerDatabase() {
        witness_.reset();
        RemoteConnection connection(serverAdministrator());
        if (connection.isOpen())
            connection.attempt("drop database if exists " + name_ + " with (force)");
    }

    const QString& name() const { return name_; }
    ConnectionSettings settings() const {
        ConnectionSettings settings = serverAdministrator();
        settings.database = name_;
        return settings;
    }
    /// A second connection, to see what is on the server.
    RemoteConnection& witness() { return *witness_; }
    void run(const QString& sql) { witness_->execute(sql); }
    /// Sets a context to reach this database as its shared connection.
    void connect(Context& context) const {
        const ConnectionSettings server = settings();
        context.settings._xsqldriver = server.driver;
        context.settings._xservername = server.server;
        context.settings._xdbcname = server.database;
        context.settings._xsqluser = server.user;
        QStringList keys;
        for (const auto& [keyword, value] : server.extra)
            keys << keyword + "=" + value;
        context.settings._xsqlkeys = keys.join(";");
        context._xnowpwd = server.password;
    }

private:
    QString name_;
    std::unique_ptr<RemoteConnection> witness_;
};

} // namespace revoz
