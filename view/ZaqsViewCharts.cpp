// The view's charts: its chart editing is made with it when its model is a report document.
#include "view/ZaqsView.h"

#include "document/ZaqsDoc.h"
#include "view/ViewChartEdit.h"
#include "view/ViewClipboard.h"

// Turns on chart editing and chart clipboard commands for a view whose model is a CZaqsDoc. Any
// other model leaves m_pChartEdit null, and the remaining methods here test that pointer first, so
// they then do nothing or report that no chart is edited. The clipboard helper takes a reference
// to the chart editor, so the editor has to be created first.
void CZaqsView::InstallChartEdit()
{
    auto* document = dynamic_cast<CZaqsDoc*>(&m_model);
    if (!document)
        return;
    m_pChartEdit = std::make_unique<CViewChartEdit>(*this, *document);
    m_pChartEdit->InstallCommands(m_commands);
    m_pClipboard = std::make_unique<CViewClipboard>(*this, *document, *m_pChartEdit);
    m_pClipboard->InstallCommands(m_commands);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

bool CZaqsView::IsEditingChart() const
{
    return m_pChartEdit && m_pChartEdit->IsEditing();
}

void CZaqsView::LeaveChartEdit()
{
    if (m_pChartEdit)
        m_pChartEdit->LeaveChartEdit();
}

const ICommandTarget* CZaqsView::ChartWindowTarget() const
{
    return IsEditingChart() ? &m_pChartEdit->ChartWindow() : nullptr;
}

void CZaqsView::ChartItemResized(int index)
{
    if (m_pChartEdit)
        m_pChartEdit->ChartResized(index);
}

void CZaqsView::OpenSelectedItem()
{
    if (m_pChartEdit)
        m_pChartEdit->OpenChartItem(m_model.GetSelectedItem());
}
