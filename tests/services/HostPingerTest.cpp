// The host check: the echo request's bytes, which datagrams count as replies, and pings in network
// namespaces of their own (as root with unshare only).
#include "services/HostPinger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Layout = CHostPinger::EchoLayout;

quint16 Native16(const QByteArray& bytes, int offset)
{
    quint16 value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// A reply as a raw socket receives it: an IP header of `headerWords` 32-bit words, then the ICMP message.
QByteArray RawDatagram(quint8 type, quint16 identifier, int headerWords = 5)
{
    QByteArray datagram(headerWords * 4, '\0');
    datagram[0] = char(0x40 | headerWords);
    QByteArray message = CHostPinger::EchoRequest(identifier, 0, 0);
    message[Layout::kType] = char(type);
    return datagram + message;
}

// Runs `body` in a child process inside a new network namespace with only the loopback up; its exit code.
int InOwnNetwork(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNET) != 0 || std::system("ip link set lo up") != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

bool CanMakeNamespaces()
{
    return ::geteuid() == 0 && std::system("command -v ip >/dev/null 2>&1") == 0 &&
           InOwnNetwork([] { return 0; }) == 0;
}

} // namespace

TEST(HostPingerTest, TheEchoRequestFollowsItsLayout)
{
    const QByteArray request = CHostPinger::EchoRequest(0x1234, 1, 0xA0B0C0D0);
    ASSERT_EQ(request.size(), 44);
    EXPECT_EQ(quint8(request[Layout::kType]), 8);
    EXPECT_EQ(quint8(request[Layout::kCode]), 0);
    EXPECT_EQ(Native16(request, Layout::kIdentifier), 0x1234);
    EXPECT_EQ(Native16(request, Layout::kSequence), 1);
    EXPECT_EQ(request.mid(12), QByteArray(32, '\0'));
    EXPECT_EQ(CHostPinger::Checksum(request), 0);  // a correct checksum sums to all ones
    // RFC 1071's example: the checksum goes out as the bytes 22 0d whatever the machine's byte order.
    const quint16 checksum = CHostPinger::Checksum(QByteArray("\x00\x01\xf2\x03\xf4\xf5\xf6\xf7", 8));
    QByteArray sent(2, '\0');
    std::memcpy(sent.data(), &checksum, sizeof checksum);
    EXPECT_EQ(sent, QByteArray("\x22\x0d", 2));
}

TEST(HostPingerTest, OnlyEchoRepliesWithOurIdentifierCount)
{
    EXPECT_TRUE(CHostPinger::IsEchoReply(RawDatagram(0, 77), true, 77));
    EXPECT_TRUE(CHostPinger::IsEchoReply(RawDatagram(0, 77, 6), true, 77));  // IP options
    EXPECT_FALSE(CHostPinger::IsEchoReply(RawDatagram(8, 77), true, 77));    // our own request looped back
    EXPECT_FALSE(CHostPinger::IsEchoReply(RawDatagram(0, 78), true, 77));    // another process's reply
    EXPECT_FALSE(CHostPinger::IsEchoReply(RawDatagram(3, 77), true, 77));    // unreachable
    EXPECT_FALSE(CHostPinger::IsEchoReply(QByteArray("\x45\0\0", 3), true, 77));
    EXPECT_TRUE(CHostPinger::IsEchoReply(RawDatagram(0, 5).mid(20), false, CHostPinger::kAnyIdentifier));
}

TEST(HostPingerTest, LoopbackAnswersAndOtherHostsDoNotInAnOwnNetwork)
{
    if (!CanMakeNamespaces())
        GTEST_SKIP() << "needs root, unshare and iproute2";
    EXPECT_EQ(InOwnNetwork([] { return CHostPinger().Ping(QStringLiteral("127.0.0.1")) ? 0 : 1; }), 0);
    EXPECT_EQ(InOwnNetwork([] { return CHostPinger().Ping(QStringLiteral("localhost")) ? 0 : 1; }), 0);
    // No route: nothing answers.
    EXPECT_EQ(InOwnNetwork([] { return CHostPinger().Ping(QStringLiteral("10.99.1.1")) ? 0 : 1; }), 1);
    EXPECT_EQ(InOwnNetwork([] { return CHostPinger().Ping(QStringLiteral("no-such-host.invalid")) ? 0 : 1; }), 1);
}

TEST(HostPingerTest, AnAddressThatDropsEchoesDoesNotAnswer)
{
    if (!CanMakeNamespaces())
        GTEST_SKIP() << "needs root, unshare and iproute2";
    // The loopback ignores echo requests: the requests time out.
    EXPECT_EQ(InOwnNetwork([] {
                  if (std::system("echo 1 > /proc/sys/net/ipv4/icmp_echo_ignore_all") != 0)
                      return 2;
                  return CHostPinger().Ping(QStringLiteral("127.0.0.1")) ? 0 : 1;
              }),
              1);
}
