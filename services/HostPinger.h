#pragma once
// Tests with ICMP echo requests whether a host answers: two requests, each waited for up to 500 ms. Only an
// echo reply with this process's identifier from the host asked counts. Without the right to open an ICMP
// socket (neither a raw one nor the system's ping socket) the host counts as answering.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class CHostPinger
{
public:
    static constexpr int kRequests = 2;
    static constexpr int kTimeoutMs = 500;
    static constexpr int kLookupTimeoutMs = 2000;

    // The echo request (44 bytes): type, code, checksum, identifier, sequence, tick count, 32 zero bytes;
    // the multi-byte fields in this machine's byte order.
    struct EchoLayout
    {
        static constexpr int kType = 0;
        static constexpr int kCode = 1;
        static constexpr int kChecksum = 2;
        static constexpr int kIdentifier = 4;
        static constexpr int kSequence = 6;
        static constexpr int kTicks = 8;
        static constexpr int kSize = 44;
    };
    static constexpr quint8 kEchoRequest = 8;
    static constexpr quint8 kEchoReply = 0;

    // True when `host` (a name or a dotted address) answers.
    bool Ping(const QString& host);

    static QByteArray EchoRequest(quint16 identifier, quint16 sequence, quint32 ticks);
    // RFC 1071: the ones' complement of the ones'-complement sum of the 16-bit words.
    static quint16 Checksum(const QByteArray& bytes);
    // True when `datagram` is an echo reply carrying `identifier` (any one for kAnyIdentifier); `withIpHeader`
    // for a raw socket's datagram.
    static constexpr int kAnyIdentifier = -1;
    static bool IsEchoReply(const QByteArray& datagram, bool withIpHeader, int identifier);
    // The host's first IPv4 address, looked up within kLookupTimeoutMs; none when there is none in time.
    static std::optional<quint32> ResolveIpv4(const QString& host);
};
