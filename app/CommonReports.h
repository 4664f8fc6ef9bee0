#pragma once
// Common reports (格式/生成常用报表): a new report from every template of the catalogue's industry that
// matches the logged-in account set. An account set records no industry of its own, so its name is taken as
// the industry: the catalogue section whose name equals it exactly (case and blanks count).
#include <QString>
#include <QStringList>

#include <functional>

class CZaqsDoc;
class IUiHost;

class CCommonReports
{
public:
    static constexpr int kNoRecordId = 61999;     // "满足条件的记录未找到！"
    static constexpr int kTemplateWordId = 63172; // "模版"

    // The catalogue read here: "zaqmodel.cfg" in the work directory's "zh-CN" folder (found in any case),
    // else the one directly in the work directory.
    static QString CataloguePath(const QString& workDir);
    // The industry among `industries` that equals the account set's name; empty when none does.
    static QString IndustryOf(const QStringList& industries, const QString& accountSetName);
    // The template paths of the matching industry, each resolved; a path still relative is taken from the
    // catalogue's folder. None when no industry matches or the industry holds no templates.
    static QStringList TemplatePaths(const QString& cataloguePath, const QString& accountSetName);

    // Makes a new report window and gives its document; null when none could be made.
    using NewReport = std::function<CZaqsDoc*()>;
    // A new report for each template, the template applied to it. The number of reports the templates were
    // applied to; without templates, the message "满足条件的记录未找到！模版" and 0.
    static int Open(const QStringList& templatePaths, const NewReport& newReport, IUiHost& ui);
};
