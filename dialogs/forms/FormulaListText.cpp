#include "dialogs/forms/FormulaListText.h"

#include "model/UnicodeTextFile.h"

#include <QFileInfo>
#include <QSaveFile>

QStringList FormulaListText::SplitLines(const QString& text, int maxLines)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        const bool crLf = end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

std::optional<FormulaListText::ExportForm> FormulaListText::FormOfPath(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"txt")
        return ExportForm::Text;
    if (extension == u"shl")
        return ExportForm::Batch;
    return std::nullopt;
}

bool FormulaListText::WriteExport(const QString& path, const QStringList& lines, ExportForm form)
{
    QString text;
    const QString prefix = form == ExportForm::Batch ? QStringLiteral("let ") : QString();
    for (const QString& line : lines)
        text += prefix + line + QStringLiteral("\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray("\xFF\xFE", 2) + CUnicodeTextFile::ToUtf16Le(text);
    return file.write(bytes) == bytes.size() && file.commit();
}
