#include "app/startup/LaunchHandOver.h"

#include "app/startup/OwnPrivateFile.h"

#include <QDir>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

#include <array>

namespace {

const QByteArray kByteOrderMark("\xFF\xFE", 2);
constexpr qsizetype kBlockBytes = 32;
constexpr qsizetype kUnitsPerBlock = kBlockBytes / 2;

QByteArray KeystreamBlock(const QByteArray& key, quint32 counter)
{
    char counterBytes[4];
    qToLittleEndian(counter, counterBytes);
    return QMessageAuthenticationCode::hash(QByteArray(counterBytes, 4), key, QCryptographicHash::Sha256);
}

} // namespace

QString CLaunchHandOver::KeyPathIn(const QString& configDir)
{
    return QDir(configDir).filePath(QStringLiteral("handover.key"));
}

QString CLaunchHandOver::Scramble(const QString& text, const QByteArray& key)
{
    QString scrambled = text;
    QByteArray block;
    for (qsizetype i = 0; i < scrambled.size(); ++i) {
        if (i % kUnitsPerBlock == 0)
            block = KeystreamBlock(key, quint32(i / kUnitsPerBlock));
        const qsizetype at = (i % kUnitsPerBlock) * 2;
        const char16_t mask = char16_t(quint8(block.at(at)) | (quint8(block.at(at + 1)) << 8));
        scrambled[i] = QChar(char16_t(scrambled.at(i).unicode() ^ mask));
    }
    return scrambled;
}

bool CLaunchHandOver::Write(const QString& path, const QString& launchString, QString* error) const
{
    const QByteArray key = ReadOrMakeKey(error);
    if (key.isEmpty())
        return false;
    const QString scrambled = Scramble(launchString, key);
    QByteArray contents = kByteOrderMark;
    contents.reserve(2 + scrambled.size() * 2);
    for (const QChar unit : scrambled) {
        char bytes[2];
        qToLittleEndian(unit.unicode(), bytes);
        contents.append(bytes, 2);
    }
    return OwnPrivateFile::Write(path, contents, error);
}

QString CLaunchHandOver::Read(const QString& path) const
{
    const std::optional<QByteArray> contents = OwnPrivateFile::Read(path);
    if (!contents || !contents->startsWith(kByteOrderMark))
        return QString();
    const QByteArray key = ReadKey();
    if (key.isEmpty())
        return QString();
    const qsizetype units = (contents->size() - 2) / 2;
    QString scrambled(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i)
        scrambled[i] = QChar(qFromLittleEndian<char16_t>(contents->constData() + 2 + 2 * i));
    return Unscramble(scrambled, key);
}

QByteArray CLaunchHandOver::ReadKey() const
{
    const std::optional<QByteArray> key = OwnPrivateFile::Read(m_keyPath);
    return key && key->size() == kKeyBytes ? *key : QByteArray();
}

QByteArray CLaunchHandOver::ReadOrMakeKey(QString* error) const
{
    QByteArray key = ReadKey();
    if (!key.isEmpty())
        return key;
    std::array<quint32, kKeyBytes / sizeof(quint32)> words {};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    key = QByteArray(reinterpret_cast<const char*>(words.data()), kKeyBytes);
    if (!OwnPrivateFile::Write(m_keyPath, key, error))
        return QByteArray();
    return key;
}
