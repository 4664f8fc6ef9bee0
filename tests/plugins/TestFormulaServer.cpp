// A formula server for the tests. It answers from a table that the test hands it with testSrvSetTable, one
// entry a line, fields separated by tabs; in argument texts "|" stands for CR LF:
//   description <text>
//   form <argument form> [<description> [<reference>]]   one per function, in item order
//   initialize accept|refuse|fail
//   check <argument text> <code>                unlisted texts are accepted (0)
//   call <date>|* <argument text> number|text|null|fail <value>
// A call is answered by the entry for the date that the last initialisation gave as its second date
// (yyyy-MM-dd), else by the entry for "*", else with a null result. testSrvJournal lists what the server
// was asked, a line each.
#include "services/FormulaServerPluginAbi.h"

#include <QHash>
#include <QString>
#include <QStringList>

#define TEST_SERVER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct CallAnswer
{
    QString kind;
    QString value;
};

struct ServerTable
{
    QString description = QStringLiteral("测试函数");
    QStringList forms;
    QStringList itemDescriptions;  // parallel to forms
    QStringList itemReferences;
    QString initialize = QStringLiteral("accept");
    QHash<QString, int> checks;
    QHash<QString, CallAnswer> calls;  // key: date, tab, argument text
    QString initializedDate;
    QStringList journal;
};

ServerTable& Table()
{
    static ServerTable table;
    return table;
}

QString FromPlugin(const char16_t* text, int32_t length)
{
    return text ? QString::fromUtf16(text, length) : QString();
}

QString Readable(QString argumentText)
{
    return argumentText.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

QString DateText(const ZaqSrvDate* date)
{
    if (!date || date->year == 0)
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(date->year, 4, 10, QChar(u'0'))
        .arg(date->month, 2, 10, QChar(u'0'))
        .arg(date->day, 2, 10, QChar(u'0'));
}

void Write(ZaqSrvTextSink* sink, const QString& text)
{
    sink->write(sink->context, reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

void ReadLine(ServerTable& table, const QStringList& fields)
{
    const QString& entry = fields.value(0);
    if (entry == u"description")
        table.description = fields.value(1);
    else if (entry == u"form") {
        table.forms << fields.value(1);
        table.itemDescriptions << fields.value(2);
        table.itemReferences << fields.value(3);
    }
    else if (entry == u"initialize")
        table.initialize = fields.value(1);
    else if (entry == u"check")
        table.checks.insert(fields.value(1), fields.value(2).toInt());
    else if (entry == u"call")
        table.calls.insert(fields.value(1) + u'\t' + fields.value(2), CallAnswer{fields.value(3), fields.value(4)});
}

} // namespace

TEST_SERVER_EXPORT void testSrvSetTable(const char16_t* text, int32_t length)
{
    ServerTable table;
    for (const QString& line : FromPlugin(text, length).split(u'\n', Qt::SkipEmptyParts))
        ReadLine(table, line.split(u'\t'));
    Table() = table;
}

TEST_SERVER_EXPORT void testSrvJournal(ZaqSrvTextSink* journal)
{
    Write(journal, Table().journal.join(u'\n'));
}

TEST_SERVER_EXPORT int32_t srvDescript(ZaqSrvTextSink* description)
{
    Write(description, Table().description);
    return 0;
}

TEST_SERVER_EXPORT int32_t srvCount(int32_t* count)
{
    *count = static_cast<int32_t>(Table().forms.size());
    return 0;
}

namespace {

int32_t WriteItem(const QStringList& items, int32_t item, ZaqSrvTextSink* sink)
{
    if (item < 0 || item >= items.size())
        return 1;
    Write(sink, items[item]);
    return 0;
}

} // namespace

TEST_SERVER_EXPORT int32_t srvItemForm(int32_t item, ZaqSrvTextSink* form)
{
    return WriteItem(Table().forms, item, form);
}

TEST_SERVER_EXPORT int32_t srvItemDesc(int32_t item, ZaqSrvTextSink* description)
{
    return WriteItem(Table().itemDescriptions, item, description);
}

TEST_SERVER_EXPORT int32_t srvConference(int32_t item, ZaqSrvTextSink* reference)
{
    return WriteItem(Table().itemReferences, item, reference);
}

TEST_SERVER_EXPORT int32_t srvInitialize(const char16_t* accountId, int32_t length, const ZaqSrvDate* loginDate,
                                         const ZaqSrvDate* currentTime, int32_t* accepted)
{
    ServerTable& table = Table();
    table.journal << QStringLiteral("init:%1|%2|%3")
                         .arg(FromPlugin(accountId, length), DateText(loginDate), DateText(currentTime));
    if (table.initialize == u"fail")
        return 1;
    table.initializedDate = DateText(currentTime);
    *accepted = table.initialize == u"accept" ? 1 : 0;
    return 0;
}

TEST_SERVER_EXPORT int32_t srvCheck(const char16_t* argumentText, int32_t length, int32_t* code)
{
    const QString arguments = Readable(FromPlugin(argumentText, length));
    Table().journal << u"check:"_qs + arguments;
    *code = Table().checks.value(arguments, 0);
    return 0;
}

TEST_SERVER_EXPORT int32_t srvCall(const char16_t* argumentText, int32_t length, const char16_t*, int32_t,
                                   ZaqSrvResult* result)
{
    ServerTable& table = Table();
    const QString arguments = Readable(FromPlugin(argumentText, length));
    table.journal << u"call:"_qs + arguments;
    const QString datedKey = table.initializedDate + u'\t' + arguments;
    const QString anyDateKey = u"*\t"_qs + arguments;
    const CallAnswer answer = table.calls.value(table.calls.contains(datedKey) ? datedKey : anyDateKey,
                                                CallAnswer{QStringLiteral("null"), QString()});
    if (answer.kind == u"fail")
        return 1;
    if (answer.kind == u"number") {
        result->kind = kZaqSrvNumber;
        result->number = answer.value.toDouble();
    } else if (answer.kind == u"text") {
        result->kind = kZaqSrvText;
        Write(&result->text, answer.value);
    } else {
        result->kind = kZaqSrvNull;
    }
    return 0;
}

TEST_SERVER_EXPORT void srvEnd(void)
{
    Table().journal << QStringLiteral("end");
}
