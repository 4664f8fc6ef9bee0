#pragma once
// Dialog 476 "文件传输_接收": the received files, the save folder, the mode and the file source, with 保存到,
// 接收 and 退出. It draws and asks; the work is CFileAcceptSession's.
#include "services/FileAcceptSession.h"

#include <QDialog>

#include <functional>
#include <memory>

class IMessageSeam;
class QComboBox;
class QLineEdit;
class QTreeWidget;

class CAcceptFileDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kAcceptId = 1;
    static constexpr int kListId = 1005;
    static constexpr int kFirstModeId = 1006;
    static constexpr int kSourceId = 1022;
    static constexpr int kSaveToId = 1187;
    static constexpr int kFolderId = 1189;
    static constexpr int kExitId = 1004;

    CAcceptFileDlg(std::unique_ptr<IMailTransfer> transfer, IMessageSeam& messages, QWidget* parent = nullptr);
    ~CAcceptFileDlg() override;

    void OnAccept();
    // Where each saved file goes next (the main frame's handling of received files).
    void SetReceivedHandler(std::function<void(const QString& target)> handler)
    {
        m_session.SetReceivedHandler(std::move(handler));
    }
    // The list as a reception leaves it.
    void ShowReceived(const QStringList& targets);

private:
    void OnSaveTo();
    std::optional<QString> ChooseOtherName(const QString& target);

    std::unique_ptr<IMailTransfer> m_transfer;
    CFileAcceptSession m_session;
    IMessageSeam& m_messages;
    QTreeWidget* m_pList = nullptr;
    QLineEdit* m_pFolder = nullptr;
    QComboBox* m_pSource = nullptr;
};
