#pragma once
// The browser of `browse` over the pivot view (397).
#include "command/BrowseCommand.h"

#include <QPointer>
#include <QWidget>

class IFileChoiceSeam;
class IMessageSeam;

// The browser of `browse` over the pivot view.
class CPivotBrowser : public IAreaBrowser
{
public:
    CPivotBrowser(IFileChoiceSeam& files, IMessageSeam& messages, QWidget* parent)
        : m_files(files), m_messages(messages), m_parent(parent)
    {
    }
    void ShowAreas(CTable& table, const std::vector<std::optional<SheetRect>>& areas,
                   const QStringList& titles) override;

private:
    IFileChoiceSeam& m_files;
    IMessageSeam& m_messages;
    QPointer<QWidget> m_parent;
};
