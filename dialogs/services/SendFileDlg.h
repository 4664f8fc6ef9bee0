#pragma once
// Dialog 475 "文件传输_发送": the files to send, the address and the mode, with 选择文件, 删除文件, 发送 and
// 退出. It draws the session's list and forwards its buttons; the work is CFileSendSession's.
#include "services/FileSendSession.h"

#include <QDialog>

#include <memory>

class IMessageSeam;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class CSendFileDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSendId = 1000;
    static constexpr int kAddressId = 1002;
    static constexpr int kListId = 1005;
    static constexpr int kChooseId = 1007;
    static constexpr int kFirstModeId = 1187;
    static constexpr int kRemoveId = 1191;
    static constexpr int kExitId = 1004;

    CSendFileDlg(std::unique_ptr<IMailTransfer> transfer, const CReportFileService& reports,
                 IMessageSeam& messages, QWidget* parent = nullptr);
    ~CSendFileDlg() override;

    CFileSendSession& Session() { return m_session; }
    // Lists `paths` as 选择文件 does with the files chosen.
    void AddFiles(const QStringList& paths);
    void OnSend();

private:
    void OnChooseFiles();
    void OnRemoveFiles();
    void OnModeChosen(IMailTransfer::Mode mode);
    void ShowFiles();

    std::unique_ptr<IMailTransfer> m_transfer;
    CFileSendSession m_session;
    IMessageSeam& m_messages;
    QTreeWidget* m_pList = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QPushButton* m_pSend = nullptr;
    QPushButton* m_pRemove = nullptr;
};
