#include "app/QtDialogsInstall.h"

#include "app/QtDialogs.h"
#include "document/DocumentEnvironment.h"
#include "model/GlobalServices.h"

CQtDialogs& InstallQtDialogs(QWidget* mainWindow)
{
    auto dialogs = std::make_unique<CQtDialogs>(mainWindow);
    CQtDialogs& installed = *dialogs;
    CDocumentEnvironment::Instance().SetDialogs(&installed);
    GlobalServices().SetAppDialogs(std::move(dialogs));
    return installed;
}
