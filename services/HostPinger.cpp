#include "services/HostPinger.h"

#include <QDeadlineTimer>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int kMaxDatagram = 64;

// One socket, closed when it goes.
class IcmpSocket
{
public:
    IcmpSocket(int type) : m_fd(::socket(AF_INET, type, IPPROTO_ICMP)), m_error(errno) {}
    ~IcmpSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    IcmpSocket(const IcmpSocket&) = delete;
    IcmpSocket& operator=(const IcmpSocket&) = delete;
    int Fd() const { return m_fd; }
    bool LacksRight() const { return m_fd < 0 && (m_error == EPERM || m_error == EACCES); }

private:
    int m_fd;
    int m_error;
};

template <typename T>
T ReadNative(const QByteArray& bytes, int offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

template <typename T>
void WriteNative(QByteArray& bytes, int offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

quint32 Ticks()
{
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool SetTimeouts(int fd)
{
    timeval timeout{0, CHostPinger::kTimeoutMs * 1000};
    return ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
           ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) == 0;
}

enum class Wait
{
    Reply,
    TimedOut,
    Failed,
};

// Receives until a counted reply arrives or the request's time is up.
Wait AwaitReply(int fd, bool raw, int identifier, quint32 destination)
{
    QDeadlineTimer deadline(CHostPinger::kTimeoutMs);
    while (!deadline.hasExpired()) {
        char buffer[kMaxDatagram];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t size = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Wait::TimedOut : Wait::Failed;
        if (from.sin_addr.s_addr == destination &&
            CHostPinger::IsEchoReply(QByteArray(buffer, int(size)), raw, identifier))
            return Wait::Reply;
    }
    return Wait::TimedOut;
}

} // namespace

QByteArray CHostPinger::EchoRequest(quint16 identifier, quint16 sequence, quint32 ticks)
{
    QByteArray request(EchoLayout::kSize, '\0');
    request[EchoLayout::kType] = char(kEchoRequest);
    WriteNative<quint16>(request, EchoLayout::kIdentifier, identifier);
    WriteNative<quint16>(request, EchoLayout::kSequence, sequence);
    WriteNative<quint32>(request, EchoLayout::kTicks, ticks);
    WriteNative<quint16>(request, EchoLayout::kChecksum, Checksum(request));
    return request;
}

quint16 CHostPinger::Checksum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        sum += ReadNative<quint16>(bytes, i);
    if (bytes.size() % 2 != 0)
        sum += quint8(bytes.back());
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

bool CHostPinger::IsEchoReply(const QByteArray& datagram, bool withIpHeader, int identifier)
{
    const int header = withIpHeader && !datagram.isEmpty() ? (quint8(datagram[0]) & 0x0F) * 4 : 0;
    if (datagram.size() < header + EchoLayout::kSequence)
        return false;
    return quint8(datagram[header + EchoLayout::kType]) == kEchoReply &&
           (identifier == kAnyIdentifier || ReadNative<quint16>(datagram, header + EchoLayout::kIdentifier) == identifier);
}

std::optional<quint32> CHostPinger::ResolveIpv4(const QString& host)
{
    // The look-up runs on a thread of its own so that a slow resolver cannot hold the caller past the deadline.
    struct Lookup
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<quint32> address;
    };
    auto lookup = std::make_shared<Lookup>();
    const QByteArray name = host.toUtf8();
    std::thread([lookup, name] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        std::optional<quint32> address;
        if (::getaddrinfo(name.constData(), nullptr, &hints, &found) == 0 && found) {
            address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
            ::freeaddrinfo(found);
        }
        std::lock_guard lock(lookup->mutex);
        lookup->address = address;
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();
    std::unique_lock lock(lookup->mutex);
    lookup->done.wait_for(lock, std::chrono::milliseconds(kLookupTimeoutMs), [&] { return lookup->finished; });
    return lookup->finished ? lookup->address : std::nullopt;
}

bool CHostPinger::Ping(const QString& host)
{
    const std::optional<quint32> destination = host.isEmpty() ? std::nullopt : ResolveIpv4(host);
    if (!destination)
        return false;
    bool raw = true;
    auto socket = std::make_unique<IcmpSocket>(SOCK_RAW);
    if (socket->LacksRight()) {
        raw = false;
        socket = std::make_unique<IcmpSocket>(SOCK_DGRAM);
        if (socket->LacksRight())
            return true;  // nothing can be tested
    }
    if (socket->Fd() < 0 || !SetTimeouts(socket->Fd()))
        return false;
    // A ping socket's replies carry the identifier the system gave it and reach only that socket.
    const quint16 ours = quint16(::getpid() & 0xFFFF);
    const int identifier = raw ? int(ours) : kAnyIdentifier;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = *destination;
    for (quint16 sequence = 0; sequence < kRequests; ++sequence) {
        const QByteArray request = EchoRequest(ours, sequence, Ticks());
        if (::sendto(socket->Fd(), request.constData(), size_t(request.size()), 0, reinterpret_cast<sockaddr*>(&to),
                     sizeof to) < 0)
            return false;
        switch (AwaitReply(socket->Fd(), raw, identifier, *destination)) {
        case Wait::Reply: return true;
        case Wait::Failed: return false;
        case Wait::TimedOut: break;
        }
    }
    return false;
}
