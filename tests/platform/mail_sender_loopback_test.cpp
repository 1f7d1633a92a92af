/*
 * Runs MailSender against two endpoints: a local SMTP server that advertises AUTH but not
 * STARTTLS, and a port where nothing listens. PlainSmtpFake accepts one connection on a background
 * thread, answers each CRLF-ended command and records the raw bytes, which the test inspects after
 * send() has returned. The first test requires the sender to stop after EHLO and report
 * ConnectFailed. The AUTH command, the password in base64 and MAIL FROM must all stay off the
 * wire, and the error detail must not contain the password.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <thread>

#include "platform/mail_sender.h"

namespace {

// An SMTP server on 127.0.0.1 that offers no STARTTLS and records what the
// client says. It serves one connection and stops by itself after a few
// seconds of silence.
class PlainSmtpFake {
public:
    PlainSmtpFake()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, and getsockname then reads back the one it
        // chose.
        addr.sin_port = 0;
        bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(m_listen, 1);
        socklen_t len = sizeof addr;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // The thread starts only after m_listen and m_port are set, because serve() uses the
        // listening socket.
        m_thread = std::thread([this] { serve(); });
    }
    // join waits for serve() to end, which happens after QUIT, after a closed connection or after
    // five seconds without input.
    ~PlainSmtpFake()
    {
        m_thread.join();
        close(m_listen);
    }
    int port() const { return m_port; }
    QByteArray received() { return m_received; }  // after the sending returned

private:
    bool waitReadable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 5000) > 0;
    }
    // The write result is discarded; the (void)! form keeps warn_unused_result quiet.
    void say(int fd, const char* line) { (void)!write(fd, line, strlen(line)); }
    void serve()
    {
        // If no client connects within five seconds, the server ends without accepting.
        if (!waitReadable(m_listen))
            return;
        const int fd = accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            return;
        say(fd, "220 fake ESMTP\r\n");
        char buffer[4096];
        while (waitReadable(fd)) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            m_received.append(buffer, n);
            // A reply goes out only once the buffer ends with a complete line, so a command split
            // over several reads is answered once.
            if (m_received.endsWith("\r\n")) {
                // The search starts before the final CRLF so it finds the one ending the previous
                // line: for "EHLO x\r\nMAIL\r\n" (size 14) it starts at 11 and finds 6, and mid(7)
                // trimmed gives "MAIL"; with no earlier CRLF, lastIndexOf gives -1 and the whole
                // buffer is taken.
                const QByteArray last = m_received.mid(m_received.lastIndexOf("\r\n", m_received.size() - 3) + 1).trimmed();
                if (last.startsWith("EHLO"))
                    say(fd, "250-fake\r\n250 AUTH PLAIN LOGIN\r\n");
                else if (last.startsWith("QUIT"))
                    break;
                else
                    say(fd, "250 OK\r\n");
            }
        }
        close(fd);
    }

    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    QByteArray m_received;
};

}  // namespace

TEST(MailSenderLoopback, NeverSendsThePasswordWithoutTls)
{
    QByteArray received;
    MailSendResult result;
    {
        PlainSmtpFake server;
        MailMessage m;
        m.from = QStringLiteral("sender@example.org");
        m.to = QStringLiteral("support@example.org");
        m.subject = QStringLiteral("Тема");
        m.body = QStringLiteral("Текст");
        // The server is given as host:port using the fake's port, followed by the user and the
        // password.
        result = MailSender().send({QStringLiteral("127.0.0.1:") + QString::number(server.port()),
                                    QStringLiteral("sender@example.org"), QStringLiteral("s3cret-Pass")},
                                   m);
        received = server.received();
    }
    // Refusing to authenticate without encryption is reported as a connection failure.
    EXPECT_EQ(result.error, MailError::ConnectFailed);
    EXPECT_FALSE(result.detail.contains(QStringLiteral("s3cret")));
    EXPECT_TRUE(received.startsWith("EHLO")) << received.constData();
    EXPECT_FALSE(received.contains("AUTH"));
    EXPECT_FALSE(received.contains(QByteArray("s3cret-Pass").toBase64()));
    EXPECT_FALSE(received.contains("MAIL FROM"));
}

TEST(MailSenderLoopback, AnUnreachableServerIsAConnectionFailure)
{
    // A port that was just free: nothing listens there any more.
    int port = 0;
    {
        // The socket is bound to port 0 but never listens and is then closed, so a connection to
        // this port is refused.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        close(fd);
    }
    MailMessage m;
    m.to = QStringLiteral("support@example.org");
    const MailSendResult result = MailSender().send(
        {QStringLiteral("127.0.0.1:") + QString::number(port), QStringLiteral("u@example.org"), QStringLiteral("p")}, m);
    EXPECT_EQ(result.error, MailError::ConnectFailed);
}
