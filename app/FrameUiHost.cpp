#include "app/FrameUiHost.h"

#include "app/CalcInputFilter.h"
#include "app/MainFrame.h"
#include "model/GlobalServices.h"
#include "model/IAppDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace {

const QString kBoxTitle = QStringLiteral("ZAQ报表");

} // namespace

QString CFrameUiHost::GetStatusText() const
{
    return m_frame.PromptText();
}

void CFrameUiHost::SetStatusText(const QString& text)
{
    m_frame.SetPromptText(text);
    m_frame.StatusPane(0)->repaint();
}

void CFrameUiHost::ShowMessage(const QString& text)
{
    QMessageBox::information(&m_frame, kBoxTitle, text);
}

bool CFrameUiHost::AskRetry(const QString& text)
{
    return QMessageBox::warning(&m_frame, kBoxTitle, text, QMessageBox::Retry | QMessageBox::Cancel) == QMessageBox::Retry;
}

IUiHost::Answer CFrameUiHost::AskYesNo(const QString& text, Answer unattendedAnswer)
{
    (void)unattendedAnswer;
    return QMessageBox::question(&m_frame, kBoxTitle, text, QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

std::optional<IUiHost::Answer> CFrameUiHost::AskYesNoCancel(const QString& text, Answer unattendedAnswer)
{
    (void)unattendedAnswer;
    switch (QMessageBox::question(&m_frame, kBoxTitle, text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return std::nullopt;
    }
}

bool CFrameUiHost::PollEscape()
{
    return CCalcInputFilter::PollEscape();
}

bool CFrameUiHost::AskFilePassword(const QString& fileName, QString& password, WindowHandle owner)
{
    (void)owner;
    IAppDialogs* dialogs = GlobalServices().GetAppDialogs();
    const std::optional<QString> typed = dialogs ? dialogs->AskFilePassword({fileName}) : std::nullopt;
    if (!typed)
        return false;
    password = *typed;
    return true;
}

bool CFrameUiHost::AppendCommandOutput(const QString& text)
{
    return m_frame.AppendCommandOutput(text);
}
