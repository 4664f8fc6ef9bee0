/*
 * Turns the bytes of a batch file into text and brings 8-bit files over to marked UTF-16LE on
 * their first run. LoadForRun drives the work: ReadFileBytes takes the bytes under a size limit,
 * Decode picks the reader by DetectEncoding, and a file that is neither marked nor valid UTF-8 is
 * backed up and then rewritten from EncodeMarked. The functions share no state, but the backup has
 * to be committed before the rewrite starts.
 */
#include "command/BatchFileText.h"

#include "model/CodePageConverter.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool HasUtf16Mark(const QByteArray& bytes)
{
    // The casts matter where char is signed: there the byte FF reads as -1 and would not equal
    // 0xFF.
    return bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE;
}

bool IsValidUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
    // being held for a next call. The decoding has to run before hasError is asked; its text is
    // not used.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

CBatchFileText::Encoding CBatchFileText::DetectEncoding(const QByteArray& bytes)
{
    if (HasUtf16Mark(bytes))
        return Encoding::Utf16Marked;
    // Plain ASCII and an empty file are valid UTF-8, so neither is ever converted.
    return IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::CodePage936;
}

QString CBatchFileText::Decode(const QByteArray& bytes)
{
    switch (DetectEncoding(bytes)) {
    case Encoding::Utf16Marked: {
        const QByteArray body = bytes.mid(2);
        // An odd last byte is dropped: a body of 5 bytes gives 2 units.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(body.constData()), body.size() / 2);
    }
    case Encoding::Utf8: {
        QString text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    case Encoding::CodePage936:
        break;
    }
    return CCodePageConverter::AnsiToWide(bytes, bytes.size());
}

QByteArray CBatchFileText::EncodeMarked(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        // Low byte first: U+4E2D is written as 2D 4E.
        const char16_t unit = c.unicode();
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    return bytes;
}

QString CBatchFileText::BackupPathOf(const QString& path)
{
    return path.left(path.size() - 4) + QStringLiteral(".bak");
}

bool CBatchFileText::ReadFileBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    // Opened without waiting, so that a fifo never blocks the run; only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status{};
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxFileBytes;
    if (ok) {
        // The size may change while the file is read: never more than the limit is taken.
        bytes.resize(qsizetype(status.st_size) + 1);
        // The buffer has one byte more than the reported size, so a file that kept its size leaves
        // it unfilled and the next read returns 0. With 10 bytes reported, 10 of 11 are filled and
        // the loop ends there.
        qsizetype done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t count = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (count < 0 && errno == EINTR)
                continue;
            ok = count >= 0;
            if (count <= 0)
                break;
            done += count;
            // A full buffer means that the file has grown. The growth stops at one byte above the
            // limit, which is enough for the test below to tell a file that is too large.
            if (done == bytes.size() && bytes.size() <= kMaxFileBytes)
                bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxFileBytes + 1));
        }
        ok = ok && done <= kMaxFileBytes;
        bytes.truncate(done);
    }
    ::close(fd);
    if (!ok)
        bytes.clear();
    return ok;
}

bool CBatchFileText::LoadForRun(const QString& path, QString& text)
{
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    text = Decode(bytes);
    // After the rewrite the file begins with the mark, so a later run returns here and leaves the
    // ".bak" alone.
    if (DetectEncoding(bytes) != Encoding::CodePage936)
        return true;

    // The original stays as ".bak" before the file is rewritten.
    QSaveFile backup(BackupPathOf(path));
    if (!backup.open(QIODevice::WriteOnly) || backup.write(bytes) != bytes.size() || !backup.commit())
        return false;
    QSaveFile rewritten(path);
    const QByteArray converted = EncodeMarked(text);
    return rewritten.open(QIODevice::WriteOnly) && rewritten.write(converted) == converted.size() &&
           rewritten.commit();
}
