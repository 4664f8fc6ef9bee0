#include "command/FileCommandOperands.h"

#include "calc/CmdCompiler.h"
#include "command/InterpreterTexts.h"
#include "command/ShlInterpreter.h"
#include "model/GlobalServices.h"
#include "model/ReportPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace CommandOperands {

void RequireEndAfter(CCmdCompiler& compiler, ERROR_CODES code)
{
    compiler.NextToken();
    RequireEndHere(compiler, code);
}

void RequireEndHere(CCmdCompiler& compiler, ERROR_CODES code)
{
    if (compiler.TokenKind() != TK_END_STATEMENT)
        ThrowRunError(code);
}

bool TakeFileName(CCmdCompiler& compiler, QString& name)
{
    if (compiler.TokenKind() == TK_TEXT) {
        name = compiler.CurrentToken().text;
        return true;
    }
    if (compiler.TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = compiler.Environment().FindVariable(compiler.CurrentToken().text);
        if (variable && variable->isText) {
            name = variable->text;
            return true;
        }
    }
    return false;
}

QString CompletePath(const QString& name, const QString& extension)
{
    const std::optional<QString> userName = ReportPath::FromUserName(name);
    if (!userName || userName->isEmpty())
        return QString();
    QString path = QDir::cleanPath(QFileInfo(*userName).absoluteFilePath());
    if (!QFileInfo(path).fileName().contains(u'.'))
        path += u'.' + extension;
    return path;
}

QString ExtensionOf(const QString& path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1).toUpper();
}

CTable* RequireCurrentTable(CShlInterpreter& interpreter)
{
    CTable* table = interpreter.GetCurrentTable();
    if (!table)
        interpreter.Engine().ShowRunErrorById(MessageId::kNoActiveReport);
    return table;
}

bool CopyFileSafely(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(1 << 20);
        if (chunk.isEmpty() || output.write(chunk) != chunk.size()) {
            output.cancelWriting();
            return false;
        }
    }
    return output.commit();
}

int ReportFailure(const char* command)
{
    ShowStatusText(InterpreterTexts::kCommandFailed.arg(QLatin1String(command)));
    return -1;
}

int TakeInteger(CCmdCompiler& compiler, int fallback)
{
    if (compiler.TokenKind() == TK_INTEGER) {
        const int value = int(compiler.CurrentToken().integer);
        compiler.NextToken();
        return value;
    }
    if (compiler.TokenKind() == TK_VARIABLE) {
        const EvalValue* variable = compiler.Environment().FindVariable(compiler.CurrentToken().text);
        if (variable && !variable->isText) {
            compiler.NextToken();
            return int(std::trunc(variable->number));
        }
    }
    return fallback;
}

} // namespace CommandOperands
