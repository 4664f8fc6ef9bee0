#include "model/StringTable.h"

#include <QFile>
#include <memory>

const QString CStringTable::kMissingTextPlaceholder = QStringLiteral("〔缺少字符串 ID〕");

// The table is compiled into this static library; naming its resource keeps the linker from dropping it.
// (The resource initialiser must be declared outside any namespace.)
static void InitStringResources()
{
    Q_INIT_RESOURCE(strings);
}

namespace {

const QString kBuiltInTablePath = QStringLiteral(":/zaq/strings/zh-CN.tsv");

// The tables are never destroyed: the services object says its last words from a static destructor,
// whose order against these statics is not fixed.
const CStringTable& BuiltInTable()
{
    static const CStringTable* table = [] {
        InitStringResources();
        QFile file(kBuiltInTablePath);
        if (!file.open(QIODevice::ReadOnly))
            return new CStringTable();
        return new CStringTable(CStringTable::Parse(file.readAll()));
    }();
    return *table;
}

std::unique_ptr<CStringTable>& LanguageTable()
{
    static auto* table = new std::unique_ptr<CStringTable>();
    return *table;
}

} // namespace

bool CStringTable::Unescape(const QString& escaped, QString& text)
{
    text.clear();
    text.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c != QLatin1Char('\\')) {
            text.append(c);
            continue;
        }
        if (++i == escaped.size())
            return false;
        switch (escaped[i].unicode()) {
        case 'n': text.append(QLatin1Char('\n')); break;
        case 'r': text.append(QLatin1Char('\r')); break;
        case 't': text.append(QLatin1Char('\t')); break;
        case '\\': text.append(QLatin1Char('\\')); break;
        default: return false;
        }
    }
    return true;
}

CStringTable CStringTable::Parse(const QByteArray& utf8, QStringList* errors)
{
    CStringTable table;
    const QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    auto report = [errors](qsizetype index, const QString& reason) {
        if (errors)
            errors->append(QStringLiteral("%1: %2").arg(index + 1).arg(reason));
    };
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool isNumber = false;
        const int id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
        QString text;
        if (!isNumber) {
            report(index, QStringLiteral("no id and tab"));
        } else if (!Unescape(line.mid(tab + 1), text)) {
            report(index, QStringLiteral("bad escape"));
        } else if (table.m_texts.contains(id)) {
            report(index, QStringLiteral("id %1 given twice").arg(id));
        } else {
            table.m_texts.insert(id, text);
        }
    }
    return table;
}

QString CStringTable::Text(int id) const
{
    const QString text = m_texts.value(id);
    if (text == kMissingTextPlaceholder)
        return QString(text).replace(QStringLiteral("ID"), QString::number(id));
    return text;
}

QString LoadResString(int id)
{
    const std::unique_ptr<CStringTable>& language = LanguageTable();
    return language ? language->Text(id) : BuiltInTable().Text(id);
}

bool LoadLanguageStringTable(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QStringList errors;
    auto table = std::make_unique<CStringTable>(CStringTable::Parse(file.readAll(), &errors));
    if (!errors.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: line %2").arg(path, errors.join(QStringLiteral("; line ")));
        return false;
    }
    LanguageTable() = std::move(table);
    return true;
}

void UseBuiltInStringTable()
{
    LanguageTable().reset();
}
