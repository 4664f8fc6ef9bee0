/*
 * Opens the mail dialogs and tracks them with a program-wide gate. StartMailTransfer takes a pass,
 * builds the transfer from the stored settings and a password, and shows a modeless dialog that
 * gives the pass back when destroyed. WaitForMailTransfers watches the same gate. The
 * received-file handler and the asked password are function statics, shared by the whole run.
 */
#include "app/MailTransferCommand.h"

#include "command/ShlInterpreter.h"
#include "dialogs/base/QtMessageBoxes.h"
#include "dialogs/services/AcceptFileDlg.h"
#include "dialogs/services/MailSettingsDlg.h"
#include "dialogs/services/SendFileDlg.h"
#include "model/ConfigProfile.h"
#include "model/GlobalServices.h"
#include "model/ReportFileService.h"
#include "services/MailSettingsStore.h"
#include "services/TransferGate.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

namespace {

std::function<void(const QString&)>& ReceivedFileHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

// The password asked for in this run, when the settings name no file that holds it.
QString& AskedPassword()
{
    static QString password;
    return password;
}

MailAccountSettings StoredSettings()
{
    CConfigProfile* profile = GlobalServices().GetSystemProfile();
    return profile ? MailSettingsStore::Read(*profile) : MailAccountSettings();
}

// Tries the password file first, then the password asked for earlier, then the user. A cancelled
// prompt leaves the string empty, so the next transfer asks again.
QString PasswordFor(const MailAccountSettings& account, QWidget* parent)
{
    if (account.user.isEmpty())
        return {};
    if (const std::optional<QString> stored = MailSettingsStore::ReadPasswordFile(account.passwordFile))
        return *stored;
    if (AskedPassword().isEmpty()) {
        AskedPassword() = QInputDialog::getText(parent, QStringLiteral("邮件设置"),
                                                QStringLiteral("%1 的密码:").arg(account.user), QLineEdit::Password);
    }
    return AskedPassword();
}

std::unique_ptr<IMailTransfer> MakeTransfer(QWidget* parent)
{
    const MailAccountSettings account = StoredSettings();
    return std::make_unique<CMailTransfer>(MailSettingsStore::TransferSettings(account, PasswordFor(account, parent)));
}

// Shows `dialog` modeless; it holds a pass of the gate and its message boxes until it is closed.
void ShowTransferDialog(QDialog* dialog, std::shared_ptr<IMessageSeam> messages,
                        std::shared_ptr<CTransferGate::Pass> pass)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, &QDialog::close);
    // The dialog was given the message boxes by reference, so the lambda's copy keeps them alive
    // until `destroyed`, when the dialog's own part is already gone.
    QObject::connect(dialog, &QObject::destroyed, [messages, pass]() mutable {
        pass.reset();
        messages.reset();
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void EditSettings(QWidget* parent)
{
    CMailSettingsDlg dialog(StoredSettings(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (CConfigProfile* profile = GlobalServices().GetSystemProfile())
        MailSettingsStore::Write(*profile, dialog.Settings());
    // The remembered password may belong to the former account, so the next transfer has to ask
    // anew.
    AskedPassword().clear();
}

} // namespace

CTransferGate& ProgramTransferGate()
{
    static CTransferGate gate;
    return gate;
}

void SetReceivedFileHandler(std::function<void(const QString& target)> handler)
{
    ReceivedFileHandler() = std::move(handler);
}

void StartMailTransfer(CMailCommand::Action action, QWidget* parent)
{
    if (action == CMailCommand::Action::Settings) {
        EditSettings(parent);
        return;
    }
    // Taken before MakeTransfer, whose password prompt runs an event loop; the gate is thus
    // already held while the prompt is up.
    auto pass = std::make_shared<CTransferGate::Pass>(ProgramTransferGate().Enter());
    auto messages = std::make_shared<CQtMessageBoxes>();
    std::unique_ptr<IMailTransfer> transfer = MakeTransfer(parent);
    QDialog* dialog = nullptr;
    if (action == CMailCommand::Action::Send) {
        dialog = new CSendFileDlg(std::move(transfer), GlobalServices().m_fileService, *messages);
    } else {
        auto* accept = new CAcceptFileDlg(std::move(transfer), *messages);
        // The handler is fetched when the dialog is made, so it must be installed before a
        // reception starts.
        accept->SetReceivedHandler(ReceivedFileHandler());
        dialog = accept;
    }
    ShowTransferDialog(dialog, std::move(messages), std::move(pass));
}

void InstallMailCommand(CShlInterpreter& interpreter, QWidget* parent)
{
    // Turns null if the parent is deleted first; the dialogs then open without an owner.
    QPointer<QWidget> owner = parent;
    CMailCommand::Host host;
    host.transferIdle = [] { return ProgramTransferGate().IsIdle(); };
    host.start = [owner](CMailCommand::Action action) { StartMailTransfer(action, owner.data()); };
    auto command = std::make_shared<CMailCommand>(interpreter, std::move(host));
    // The lambda's shared pointer keeps the command object alive for as long as the interpreter
    // holds the lambda.
    interpreter.RegisterCommand(QStringLiteral("mail"), [command] { return command->CmdMail(); });
}

void WaitForMailTransfers()
{
    // Sleeps until events arrive instead of spinning; closing a dialog is itself such an event.
    while (!ProgramTransferGate().IsIdle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
