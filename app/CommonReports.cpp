#include "app/CommonReports.h"

#include "dialogs/forms/TemplateCatalogue.h"
#include "document/ZaqsDoc.h"
#include "model/StringTable.h"
#include "model/UiHost.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCatalogueLanguage = QStringLiteral("zh-CN");
const QString kCatalogueName = QStringLiteral("zaqmodel.cfg");

} // namespace

QString CCommonReports::CataloguePath(const QString& workDir)
{
    const QString chinese = CataloguePathFor(workDir, kCatalogueLanguage);
    if (QFileInfo(chinese).isFile())
        return chinese;
    return QDir(workDir).filePath(kCatalogueName);
}

QString CCommonReports::IndustryOf(const QStringList& industries, const QString& accountSetName)
{
    return !accountSetName.isEmpty() && industries.contains(accountSetName) ? accountSetName : QString();
}

QStringList CCommonReports::TemplatePaths(const QString& cataloguePath, const QString& accountSetName)
{
    QStringList industries;
    GetCatalogueIndustries(cataloguePath, industries);
    const QString industry = IndustryOf(industries, accountSetName);
    if (industry.isEmpty())
        return {};
    QStringList names;
    QStringList paths;
    GetIndustryTemplates(cataloguePath, industry, names, paths);
    if (HoldsNoTemplates(names))
        return {};
    const QDir catalogueFolder = QFileInfo(cataloguePath).absoluteDir();
    QStringList resolved;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            resolved.append(QDir::cleanPath(catalogueFolder.absoluteFilePath(path)));
    }
    return resolved;
}

int CCommonReports::Open(const QStringList& templatePaths, const NewReport& newReport, IUiHost& ui)
{
    if (templatePaths.isEmpty()) {
        ui.ShowMessage(LoadResString(kNoRecordId) + LoadResString(kTemplateWordId));
        return 0;
    }
    int applied = 0;
    for (const QString& path : templatePaths) {
        CZaqsDoc* document = newReport();
        if (!document)
            break;
        // A template that cannot be applied has told why; its new report stays, empty, as File New leaves it.
        applied += document->ApplyTemplateAndRefresh(path) != 0 ? 1 : 0;
    }
    return applied;
}
