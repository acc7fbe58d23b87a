// The build's language-file step: the windows are made without a session, and no server is
// asked for one.
#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A server's socket where the client library looks for one; it counts the callers and hangs up
// on each.
class ListeningServer {
public:
    ListeningServer(const std::string &folder, const std::string &port)
    {
        // The PostgreSQL client library names a local socket by folder and port, here
        // .s.PGSQL.5499, so a connection attempt with the settings below would arrive at this
        // socket.
        const std::string path = folder + "/.s.PGSQL." + port;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and the copy stops one byte short of the field, so the path
        // stays terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // Non-blocking, so that answer() returns when nobody is waiting instead of hanging the
        // test.
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 8) == 0;
    }
    ~ListeningServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool listening() const { return listening_; }
    void answer()
    {
        // Takes every caller queued since the last call; accept4 gives -1 once the queue is empty,
        // which ends the loop.
        for (int caller; (caller = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++callers_)
            ::close(caller);
    }
    int callers() const { return callers_; }

private:
    int fd_ = -1;
    bool listening_ = false;
    int callers_ = 0;
};

}  // namespace

TEST(LanguageFiles, AreMadeWithoutAskingAServer)
{
    const std::string folder = testkit::scratchFolder("jezici");
    ListeningServer server(folder, "5499");
    // Without a listening socket the count of 0 at the end would prove nothing.
    ASSERT_TRUE(server.listening());
    QProcess jezici;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZEPIK_DB_SOCKET_DIR", QString::fromStdString(folder));
    env.insert("ZEPIK_DB_PORT", "5499");
    jezici.setProcessEnvironment(env);
    jezici.start(ZEPIK_JEZICI,
                 {QString::fromStdString(folder), qEnvironmentVariable("ZEPIK_SOURCE_DIR") + "/app/lng", "zepik"});
    ASSERT_TRUE(jezici.waitForStarted(-1)) << jezici.errorString().toStdString();  // fails at once if it cannot start
    // Waiting in slices of 50 ms lets a caller be hung up on while the process still runs;
    // otherwise it could wait for a reply and never finish.
    while (!jezici.waitForFinished(50))
        server.answer();
    // A connection made after the loop's last answer() is still queued and is counted here.
    server.answer();
    EXPECT_EQ(jezici.exitCode(), 0) << jezici.readAllStandardError().toStdString();
    EXPECT_EQ(server.callers(), 0);
    for (const char *language : {"ba", "hr", "sr"})
        EXPECT_TRUE(QFileInfo(QString::fromStdString(folder + "/zepik_" + language + ".lng")).size() > 0) << language;
}
