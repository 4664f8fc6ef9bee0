/*
 * Runs a wizard by keeping a widget stack and the list of pages in step with a CWizardFlow, which
 * decides the moves. The buttons call Back, Next, Finish or reject, which ask the flow and then
 * either end the dialog or call Refresh. Refresh copies the flow's state to the window: the page
 * shown, the caption and the enabled buttons. Pages have to be added before the first showing,
 * which starts the flow.
 */
#include "dialogs/formula/WizardSheet.h"

#include "dialogs/base/ControlFactory.h"
#include "model/StringTable.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kCancelTextId = 63139; // "取消"
constexpr int kBackTextId = 63180;   // "上一步"
constexpr int kNextTextId = 62209;   // "下一步"
constexpr int kFinishTextId = 62082; // "完成"
constexpr int kApplyTextId = 62283;  // "应用"
constexpr int kButtonGap = 5;
} // namespace

CWizardSheet::CWizardSheet(IMessageSeam& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_stack(new QStackedWidget),
      m_cancel(Ctl::Button(WizardButton::kCancel, LoadResString(kCancelTextId))),
      m_back(Ctl::Button(WizardButton::kBack, LoadResString(kBackTextId))),
      m_next(Ctl::Button(WizardButton::kNext, LoadResString(kNextTextId))),
      m_finish(Ctl::Button(WizardButton::kFinish, LoadResString(kFinishTextId))),
      m_apply(Ctl::Button(WizardButton::kApply, LoadResString(kApplyTextId)))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonGap);
    buttons->addStretch(1);
    for (QPushButton* button : {m_cancel, m_back, m_next, m_finish, m_apply})
        buttons->addWidget(button);
    m_apply->hide();
    // Hiding and disabling are separate: ShowApplyButton only makes the button visible, and
    // SetApplyEnabled must still enable it.
    m_apply->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stack, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &CWizardSheet::reject);
    connect(m_back, &QPushButton::clicked, this, &CWizardSheet::Back);
    connect(m_next, &QPushButton::clicked, this, &CWizardSheet::Next);
    connect(m_finish, &QPushButton::clicked, this, &CWizardSheet::Finish);
    connect(m_apply, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a click without an action only refreshes.
        if (m_applyAction)
            m_applyAction();
        Refresh();
    });
}

// The stack, m_pages and the flow each get the page at the same index, which Refresh relies on.
// The form is kept by address and must live as long as its page can send events; the derived
// wizards hold their forms as members.
void CWizardSheet::AddPage(CWizardPageForm& form, QWidget* page, const QString& caption)
{
    m_stack->addWidget(page);
    auto* controls = new CWidgetControls(*page, *this, m_messages);
    controls->Bind(
        [this, &form, controls](int id, ControlEvent event) {
            form.OnControl(*controls, id, event);
            // The form may have changed which buttons it offers while handling the event.
            Refresh();
        },
        [&form, controls](int id, int step) { form.OnSpin(*controls, id, step); }, [this](int result) { done(result); });
    m_pages.push_back({&form, page, caption, controls});
    m_flow.AddPage(form, *controls);
}

void CWizardSheet::ShowApplyButton(std::function<void()> apply)
{
    m_applyAction = std::move(apply);
    m_apply->show();
}

void CWizardSheet::SetApplyEnabled(bool enabled)
{
    m_apply->setEnabled(enabled);
}

QPushButton* CWizardSheet::Button(int id) const
{
    switch (id) {
    case WizardButton::kCancel: return m_cancel;
    case WizardButton::kBack: return m_back;
    case WizardButton::kNext: return m_next;
    case WizardButton::kFinish: return m_finish;
    case WizardButton::kApply: return m_apply;
    default: return nullptr;
    }
}

// Show events come again whenever the dialog is reshown; the flag keeps a later one from
// restarting the flow.
void CWizardSheet::Start()
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_flow.Start();
    Refresh();
}

void CWizardSheet::showEvent(QShowEvent* event)
{
    Start();
    QDialog::showEvent(event);
}

void CWizardSheet::Refresh()
{
    const int current = m_flow.CurrentPage();
    // A negative index means there is no current page, and m_pages must not be indexed with it.
    if (current < 0)
        return;
    m_stack->setCurrentIndex(current);
    setWindowTitle(m_pages[size_t(current)].caption);
    const WizardButtons& buttons = m_flow.Buttons();
    m_back->setEnabled(buttons.back && current > 0);
    // The page's wish is limited by its position: with three pages, Next is off at index 2 because
    // 2 + 1 < 3 is false, and Back is off at index 0.
    m_next->setEnabled(buttons.next && current + 1 < m_flow.PageCount());
    m_finish->setEnabled(buttons.finish);
}

void CWizardSheet::Back()
{
    m_flow.Back();
    Refresh();
}

void CWizardSheet::Next()
{
    m_flow.Next();
    Refresh();
}

// If the flow refuses, the dialog stays open and Refresh shows whichever page the flow is now on.
void CWizardSheet::Finish()
{
    if (m_flow.Finish())
        done(m_flow.Result());
    else
        Refresh();
}

// Escape and the window's close button arrive here too. done() is called directly because
// QDialog::reject would end with 0 instead of kCancel.
void CWizardSheet::reject()
{
    m_flow.Cancel();
    done(WizardButton::kCancel);
}
