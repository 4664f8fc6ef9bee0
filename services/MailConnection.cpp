/*
 * Prepares libcurl handles for the mail transfers: Open makes sure the libraries are set up,
 * creates a handle and loads it with the address, security, login and timeout options. The caller
 * owns the handle through a unique_ptr, whose deleter cleans it up.
 */
#include "services/MailConnection.h"

#include <curl/curl.h>
#include <gmime/gmime.h>

void MailConnection::CurlDeleter::operator()(CURL* curl) const
{
    curl_easy_cleanup(curl);
}

void MailConnection::InitialiseLibraries()
{
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together; later calls cost only a check.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        g_mime_init();
        return true;
    }();
    (void)done;
}

MailConnection::Handle MailConnection::Open(const QString& url, const char* protocol, const QString& user,
                                            const QString& password, const QString& caFile, int timeoutSeconds)
{
    InitialiseLibraries();
    Handle curl(curl_easy_init());
    if (!curl)
        return curl;
    // libcurl keeps its own copies of the texts.
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocol);
    // With CURLUSESSL_ALL the transfer fails when the server offers no TLS, instead of going on in
    // plain text.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host of the URL. libcurl reads these options as
    // long, hence the L suffixes and the casts.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.toUtf8().constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.toUtf8().constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.toUtf8().constData());
    }
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    return curl;
}
