/*
 * Runs several forms as the pages of one dialog, starting each when it is first shown and saving
 * it when it is left. Tab clicks and calls from code both go through SetCurrentPage, which asks
 * the current page to save before anything moves. The page vector, the stack and the tab bar share
 * one index, so pages must enter all three in the same order.
 */
#include "dialogs/base/PropertySheet.h"

#include "dialogs/base/ControlFactory.h"
#include "model/StringTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
constexpr int kOkTextId = 63138;
constexpr int kCancelTextId = 63139;
constexpr int kApplyTextId = 62283;
constexpr int kHelpTextId = 62459;
} // namespace

CPropertyPage::CPropertyPage(CDialogForm& form, IMessageSeam& messages, QWidget* parent)
    : QWidget(parent), m_form(form), m_messages(messages)
{
}

void CPropertyPage::Activate(QWidget& sheet)
{
    // A page starts once only; coming back to it keeps what its controls hold instead of loading
    // the form again.
    if (m_bStarted)
        return;
    m_bStarted = true;
    // The controls object does not exist before this point, so Controls() may be called only once
    // the page has started.
    m_controls = new CWidgetControls(*this, sheet, m_messages);
    m_controls->Bind([this](int id, ControlEvent event) { m_form.OnControl(*m_controls, id, event); },
                     [this](int id, int step) { m_form.OnSpin(*m_controls, id, step); }, [](int) {});
    m_form.Start(*m_controls);
}

bool CPropertyPage::Leave()
{
    // A page never shown has no controls to save from and counts as saved.
    return !m_bStarted || m_form.Save(*m_controls);
}

CPropertySheet::CPropertySheet(const QString& caption, IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_tabs(new QTabBar), m_stack(new QStackedWidget),
      m_buttons(new QHBoxLayout), m_ok(Ctl::Button(kOkId, LoadResString(kOkTextId))),
      m_cancel(Ctl::Button(kCancelId, LoadResString(kCancelTextId))),
      m_apply(Ctl::Button(kApplyId, LoadResString(kApplyTextId))),
      m_help(Ctl::Button(kHelpId, LoadResString(kHelpTextId)))
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_ok->setDefault(true);
    m_apply->setEnabled(false);

    auto* frame = new QVBoxLayout;
    frame->setSpacing(0);
    frame->addWidget(m_tabs);
    m_stack->setFrameShape(QFrame::StyledPanel);
    frame->addWidget(m_stack, 1);

    m_buttons->addStretch(1);
    for (QPushButton* button : {m_ok, m_cancel, m_apply, m_help})
        m_buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frame, 1);
    layout->addLayout(m_buttons);

    connect(m_tabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);
    connect(m_ok, &QPushButton::clicked, this, &CPropertySheet::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &CPropertySheet::reject);
}

void CPropertySheet::AddPage(CPropertyPage* page, const QString& title)
{
    m_pages.push_back(page);
    m_stack->addWidget(page);
    // The first tab added to an empty bar becomes current and emits currentChanged, which would
    // start a page switch while the sheet is still being built.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(title);
}

void CPropertySheet::HideApplyButton()
{
    m_apply->hide();
}

int CPropertySheet::CurrentPage() const
{
    return m_stack->currentIndex();
}

bool CPropertySheet::SetCurrentPage(int index)
{
    // With no pages each index is refused here, so the lookup below never runs with the stack's
    // current index of -1.
    if (index < 0 || index >= PageCount())
        return false;
    // Choosing the page already shown succeeds without saving it.
    if (index == CurrentPage())
        return true;
    // Saving comes before the stack moves, so after a failure the page with the wrong field is
    // still the visible one.
    if (!m_pages[size_t(CurrentPage())]->Leave())
        return false;
    m_stack->setCurrentIndex(index);
    {
        // Without the blocker this call would come back through OnTabChanged.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_pages[size_t(index)]->Activate(*this);
    return true;
}

// The bar has already moved when this runs. On a click from tab 0 to tab 2 it is set back to 0,
// page 0 saves, and SetCurrentPage then moves stack and bar to 2.
void CPropertySheet::OnTabChanged(int index)
{
    // The tab shows the old page again while that page saves; it moves on only when the save succeeds.
    const int current = CurrentPage();
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(current);
    }
    SetCurrentPage(index);
}

void CPropertySheet::showEvent(QShowEvent* event)
{
    // The first page gets no tab change, so it is started here; on later showings Activate returns
    // at once.
    if (!m_pages.empty())
        m_pages[size_t(CurrentPage())]->Activate(*this);
    QDialog::showEvent(event);
}

void CPropertySheet::OnOk()
{
    // Saving the current page is enough, since the other started pages were saved when they were
    // left.
    if (!m_pages.empty() && !m_pages[size_t(CurrentPage())]->Leave())
        return;
    done(DialogResult::kOk);
}

void CPropertySheet::reject()
{
    // The current page is not saved, but pages left earlier have already saved into their forms,
    // so the caller must go by the result.
    done(DialogResult::kCancel);
}
