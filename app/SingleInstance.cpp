#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char RaiseMessage[] = "raise\n";
constexpr int AnswerTimeoutMs = 2000;
// A request longer than this is not ours; the connection is closed.
constexpr qsizetype MostRequestBytes = 64;

// The socket address of a path, or false when the path does not fit.
bool AddressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Waits until fd is readable or the deadline passes; false on time-out.
bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched = {fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, int(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

QString SingleInstanceFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

TSingleInstance::TSingleInstance(const QString &folder, const QString &lockName, const QString &windowClass,
                                 const QString &title, QObject *parent)
    : QObject(parent), Lock(folder + u'/' + lockName + QStringLiteral(".lock"))
{
    // Socket paths are short on this platform, so the class and title are
    // folded into a digest; the same pair always gives the same name.
    const QByteArray digest =
        QCryptographicHash::hash((windowClass + u'\n' + title).toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    ServerPath = folder + u'/' + windowClass + u'-' + QString::fromLatin1(digest);
    // A lock is never old enough to take over while its holder lives; one
    // left by a crashed copy is recognised by its dead process.
    Lock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance()
{
    if (ListenFd < 0)
        return;
    delete Listener;
    ::close(ListenFd);
    // The lock is still held here, so the socket file is ours to remove.
    ::unlink(QFile::encodeName(ServerPath).constData());
}

TSingleInstance::TStart TSingleInstance::Start()
{
    if (!Lock.tryLock(0))
        return AskToRaise(ServerPath) ? TStart::Forwarded : TStart::NoAnswer;
    Listen();
    return TStart::Primary;
}

void TSingleInstance::Listen()
{
    sockaddr_un address;
    if (!AddressOf(ServerPath, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // A socket left behind by a crashed copy would block binding; the lock
    // we hold proves no live copy uses it.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    // Only this user's programs may ask this copy to come forward.
    ::chmod(address.sun_path, S_IRUSR | S_IWUSR);
    ListenFd = fd;
    Listener = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(Listener, &QSocketNotifier::activated, this, &TSingleInstance::OnConnection);
}

void TSingleInstance::OnConnection()
{
    for (;;) {
        const int fd = ::accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto *connection = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto received = std::make_shared<QByteArray>();
        connect(connection, &QSocketNotifier::activated, this,
                [this, connection, received] { OnRequest(connection, received); });
    }
}

void TSingleInstance::OnRequest(QSocketNotifier *connection, const std::shared_ptr<QByteArray> &received)
{
    const int fd = int(connection->socket());
    char bytes[MostRequestBytes];
    ssize_t count;
    while ((count = ::read(fd, bytes, sizeof bytes)) > 0 && received->size() < MostRequestBytes)
        received->append(bytes, count);
    const bool waiting = count < 0 && (errno == EAGAIN || errno == EINTR);
    const bool asked = received->contains("raise");
    if (waiting && !asked && received->size() < MostRequestBytes)
        return;
    // Closing the connection tells the asking copy its request was handled.
    connection->setEnabled(false);
    connection->deleteLater();
    ::close(fd);
    if (asked)
        emit RaiseRequested();
}

bool TSingleInstance::AskToRaise(const QString &serverPath)
{
    sockaddr_un address;
    if (!AddressOf(serverPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const timeval timeout = {AnswerTimeoutMs / 1000, (AnswerTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(AnswerTimeoutMs);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    ::send(fd, RaiseMessage, sizeof RaiseMessage - 1, MSG_NOSIGNAL);
    // Wait for the first copy to close the connection, so that the raise
    // has been handled before this copy ends.
    char byte;
    while (WaitReadable(fd, deadline) && ::read(fd, &byte, 1) > 0) {
    }
    ::close(fd);
    return true;
}
