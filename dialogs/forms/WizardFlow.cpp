/*
 * Keeps the page order, the current page and the button states of a wizard. Back, Next and Finish
 * first check the index and the button, then ask the page; only its consent lets Show switch or
 * the result be set.
 */
#include "dialogs/forms/WizardFlow.h"

void CWizardFlow::AddPage(CWizardPageForm& form, IDialogControls& controls)
{
    // Only the addresses are kept, so the form and its controls must outlive the flow.
    m_pages.push_back({&form, &controls});
}

void CWizardFlow::Start()
{
    if (!m_pages.empty())
        Show(0);
}

void CWizardFlow::Show(int index)
{
    m_nCurrent = index;
    Page& page = m_pages[size_t(index)];
    if (!page.started) {
        page.started = true;
        page.form->Start(*page.controls);
    }
    // All buttons are offered again before the page chooses, or those switched off by the former
    // page would carry over.
    m_buttons = WizardButtons{};
    page.form->OnSetActive(*page.controls, m_buttons);
}

bool CWizardFlow::Back()
{
    if (m_nCurrent <= 0 || !m_buttons.back)
        return false;
    Page& page = m_pages[size_t(m_nCurrent)];
    if (!page.form->OnWizardBack(*page.controls))
        return false;
    Show(m_nCurrent - 1);
    return true;
}

bool CWizardFlow::Next()
{
    if (m_nCurrent < 0 || m_nCurrent + 1 >= PageCount() || !m_buttons.next)
        return false;
    Page& page = m_pages[size_t(m_nCurrent)];
    if (!page.form->OnWizardNext(*page.controls))
        return false;
    Show(m_nCurrent + 1);
    return true;
}

bool CWizardFlow::Finish()
{
    if (m_nCurrent < 0 || !m_buttons.finish)
        return false;
    Page& page = m_pages[size_t(m_nCurrent)];
    if (!page.form->OnWizardFinish(*page.controls))
        return false;
    m_nResult = WizardButton::kFinish;
    return true;
}
