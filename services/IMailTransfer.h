#pragma once
// The mail transfer's entry points: a sending collects files and sends them in one of four modes, a reception
// counts the files waiting in one mode and fetches them one by one. Calls come from one thread at a time.
#include <QString>

class IMailTransfer
{
public:
    // The transfer modes as the dialogs number them; `SendFile` takes the mode + 1.
    enum Mode
    {
        PeerToPeer = 0,
        PostOfficeBox = 1,
        Email = 2,
        DiskFile = 3,
    };

    enum class SendResult
    {
        Sent,
        BadAddress,  // refused before any connection
        Failed,      // a file, the server or the mode failed: nothing was sent
    };

    virtual ~IMailTransfer() = default;

    virtual void IniSend() = 0;
    virtual void SetUser(const QString& userCode) = 0;
    virtual void AddFile(const QString& path, const QString& samePath) = 0;
    virtual SendResult SendFile(int modePlusOne, const QString& address) = 0;
    virtual void CloseSend() = 0;

    // The Accept... calls give the number of files waiting, negative when the reception failed.
    virtual void IniAccept() = 0;
    virtual int AcceptMode() = 0;
    virtual int AcceptPost() = 0;
    virtual int AcceptMail() = 0;
    virtual int AcceptFile() = 0;
    // The path of the waiting file `fileNumber` (1-based); empty when there is none.
    virtual QString Accept(int fileNumber) = 0;
    virtual void CloseAccept() = 0;
};
