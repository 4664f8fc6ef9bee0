#include "platform/IconvCodec.h"

#include <cerrno>
#include <iconv.h>

namespace {
const iconv_t kInvalidHandle = reinterpret_cast<iconv_t>(-1);
}

CIconvCodec::CIconvCodec(const char* from, const char* to)
    : m_handle(iconv_open(to, from))
{
}

CIconvCodec::~CIconvCodec()
{
    if (IsValid())
        iconv_close(static_cast<iconv_t>(m_handle));
}

bool CIconvCodec::IsValid() const
{
    return static_cast<iconv_t>(m_handle) != kInvalidHandle;
}

CIconvCodec::Result CIconvCodec::Convert(const QByteArray& input, qsizetype offset, QByteArray& output)
{
    Result result;
    if (!IsValid())
        return result;
    iconv(static_cast<iconv_t>(m_handle), nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.constData()) + offset;
    size_t inLeft = static_cast<size_t>(input.size() - offset);
    char chunk[4096];
    while (true) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        const size_t rc = iconv(static_cast<iconv_t>(m_handle), &in, &inLeft, &out, &outLeft);
        output.append(chunk, static_cast<qsizetype>(out - chunk));
        result.consumed = input.size() - offset - static_cast<qsizetype>(inLeft);
        if (rc != static_cast<size_t>(-1)) {
            result.stop = Stop::Done;
            return result;
        }
        if (errno == E2BIG)
            continue;
        result.stop = errno == EILSEQ ? Stop::InvalidSequence
                    : errno == EINVAL ? Stop::IncompleteSequence
                                      : Stop::Failed;
        return result;
    }
}
