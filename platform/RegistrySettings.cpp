#include "platform/RegistrySettings.h"

#include <QFile>

namespace {
const QString kDefaultValueName = QStringLiteral("@");
}

QString CRegistrySettings::NormalisedKey(const QString& key)
{
    QString normalised = key.trimmed().toUpper();
    while (normalised.endsWith(QLatin1Char('\\')))
        normalised.chop(1);
    return normalised;
}

CRegistrySettings CRegistrySettings::LoadFile(const QString& path, QStringList* errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CRegistrySettings();
    return Parse(QString::fromUtf8(file.readAll()), errors);
}

CRegistrySettings CRegistrySettings::Parse(const QString& text, QStringList* errors)
{
    CRegistrySettings settings;
    QHash<QString, QString>* currentKey = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            currentKey = &settings.m_keys[NormalisedKey(line.mid(1, line.size() - 2))];
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (currentKey == nullptr || equals <= 0) {
            if (errors)
                errors->append(QStringLiteral("line %1: %2").arg(index + 1).arg(line));
            continue;
        }
        QString name = line.left(equals).trimmed();
        if (name == kDefaultValueName)
            name.clear();
        currentKey->insert(name.toUpper(), line.mid(equals + 1).trimmed());
    }
    return settings;
}

bool CRegistrySettings::KeyExists(const QString& key) const
{
    const QString wanted = NormalisedKey(key);
    if (m_keys.contains(wanted))
        return true;
    const QString prefix = wanted + QLatin1Char('\\');
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (it.key().startsWith(prefix))
            return true;
    }
    return false;
}

std::optional<QString> CRegistrySettings::ReadValue(const QString& key, const QString& name) const
{
    const auto keyIt = m_keys.constFind(NormalisedKey(key));
    if (keyIt == m_keys.cend())
        return std::nullopt;
    const auto valueIt = keyIt->constFind(name.toUpper());
    if (valueIt == keyIt->cend())
        return std::nullopt;
    return *valueIt;
}
