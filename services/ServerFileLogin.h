#pragma once
// What the server file store needs of the ERP login: the account database, the file-server text, the rights
// and the operator. The connection text may hold credentials: it is handed to the database only.
#include <QString>

#include <optional>

class IServerFileLogin
{
public:
    // Rights of the server files by task id.
    static constexpr const char* kReadRight = "MR0201";
    static constexpr const char* kUploadRight = "MR0202";
    static constexpr const char* kDeleteRight = "MR0203";

    virtual ~IServerFileLogin() = default;
    // The connection text of the logged-in ERP account database.
    virtual QString ConnectionText() = 0;
    // The file-server text of the login; none when the login cannot give it.
    virtual std::optional<QString> FileServerInfo() = 0;
    virtual bool HasRight(const QString& taskId) = 0;
    virtual QString UserId() = 0;
    virtual QString UserName() = 0;
};
