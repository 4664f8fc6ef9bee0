#include "dialogs/forms/FramePageForm.h"

namespace {
constexpr int kFirstListCode = 1;
}

int CFramePageForm::LineOfButton(int id)
{
    switch (id) {
    case 2039: return Left;
    case 2037: return Right;
    case 2036: return Top;
    case 2035: return Bottom;
    case 2044:
    case 2046: return Rising;
    case 2045:
    case 2047: return Falling;
    case 2040:
    case 2041: return InnerHorizontal;
    case 2042:
    case 2043: return InnerVertical;
    default: return -1;
    }
}

void CFramePageForm::Init(IDialogControls& controls)
{
    m_lines = {m_page.left,    m_page.right,           m_page.top,          m_page.bottom,
               m_page.rising,  m_page.falling,         m_page.innerHorizontal, m_page.innerVertical};
    controls.SetValue(kListId, kFirstListCode);
    controls.Repaint(kPreviewId);
}

void CFramePageForm::Exchange(CFieldExchange& exchange)
{
    if (!exchange.Saving())
        return;
    m_page.visited = true;
    m_page.left = m_lines[Left];
    m_page.right = m_lines[Right];
    m_page.top = m_lines[Top];
    m_page.bottom = m_lines[Bottom];
    m_page.rising = m_lines[Rising];
    m_page.falling = m_lines[Falling];
    m_page.innerHorizontal = m_lines[InnerHorizontal];
    m_page.innerVertical = m_lines[InnerVertical];
}

int CFramePageForm::CurrentCode(IDialogControls& controls) const
{
    const int chosen = controls.Value(kListId);
    if (chosen < 0)
        return m_lines[InnerHorizontal];
    return chosen;
}

void CFramePageForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (event != ControlEvent::Clicked)
        return;
    const int current = CurrentCode(controls);
    const int line = LineOfButton(id);
    if (line >= 0)
        m_lines[size_t(line)] = m_lines[size_t(line)] != current ? current : 0;
    else if (id == kOutlineId)
        m_lines[Left] = m_lines[Right] = m_lines[Top] = m_lines[Bottom] = current;
    else if (id == kInnerId)
        m_lines[InnerHorizontal] = m_lines[InnerVertical] = current;
    else if (id == kNoneId)
        m_lines.fill(0);
    else
        return;
    controls.Repaint(kPreviewId);
}
