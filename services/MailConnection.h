#pragma once
// One connection of the mail transfers over libcurl: TLS required (STARTTLS), the certificate and host name
// verified, the login handed to the connection only.
#include <QString>

#include <memory>

typedef void CURL;

namespace MailConnection {

struct CurlDeleter
{
    void operator()(CURL* curl) const;
};
using Handle = std::unique_ptr<CURL, CurlDeleter>;

// libcurl and GMime, set up once for the program.
void InitialiseLibraries();

// A handle for `url` limited to `protocol` ("smtp", "imap"); `caFile` empty: the system's authorities, `user`
// empty: no login. None when libcurl cannot make one.
Handle Open(const QString& url, const char* protocol, const QString& user, const QString& password,
            const QString& caFile, int timeoutSeconds);

} // namespace MailConnection
