/*
 * Sends all output through one stderr writer; only the status text is also kept, for
 * GetStatusText.
 */
#include "model/UiHost.h"

#include <cstdio>

namespace {
void WriteLineToStderr(const QString& text)
{
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    // Flushed per line, so the text is out even if the run ends abruptly.
    std::fflush(stderr);
}
} // namespace

void CHeadlessUiHost::SetStatusText(const QString& text)
{
    m_strStatusText = text;
    WriteLineToStderr(text);
}

void CHeadlessUiHost::ShowMessage(const QString& text)
{
    WriteLineToStderr(text);
}

IUiHost::Answer CHeadlessUiHost::AskYesNo(const QString& text, Answer unattendedAnswer)
{
    WriteLineToStderr(text);
    return unattendedAnswer;
}
