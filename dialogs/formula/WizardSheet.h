#pragma once
// A wizard: pages over a stack and, at the right, the buttons Cancel, Back, Next and Finish with 5 pixels
// between them (texts from the string table: "取消", "上一步", "下一步", "完成"), and an optional "应用"
// (3000). The moves are the window-free CWizardFlow's: a page may refuse Back, Next or Finish, and each page
// enables the buttons it offers when it becomes active. Finish ends the dialog with 12325, Cancel with 2.
#include "dialogs/base/WidgetControls.h"
#include "dialogs/forms/WizardFlow.h"

#include <QDialog>

#include <functional>
#include <vector>

class IMessageSeam;
class QPushButton;
class QStackedWidget;

class CWizardSheet : public QDialog
{
    Q_OBJECT

public:
    explicit CWizardSheet(IMessageSeam& messages, QWidget* parent = nullptr);

    // Adds a page: `page` holds the controls of `form` (named "ctl" + id); `caption` is the sheet's caption
    // while the page is shown.
    void AddPage(CWizardPageForm& form, QWidget* page, const QString& caption);
    // Shows "应用" (disabled until SetApplyEnabled): a click runs `apply`.
    void ShowApplyButton(std::function<void()> apply);
    void SetApplyEnabled(bool enabled);

    // Shows the first page; the first showing does it too.
    void Start();

    CWizardFlow& Flow() { return m_flow; }
    CWidgetControls& PageControls(int index) { return *m_pages.at(size_t(index)).controls; }
    QPushButton* Button(int id) const;

    // The moves as the buttons make them.
    void Back();
    void Next();
    void Finish();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // After every move and every event of a page.
    virtual void Refresh();

private:
    struct Page
    {
        CWizardPageForm* form;
        QWidget* widget;
        QString caption;
        CWidgetControls* controls;
    };

    IMessageSeam& m_messages;
    CWizardFlow m_flow;
    std::vector<Page> m_pages;
    QStackedWidget* m_stack;
    QPushButton* m_cancel;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    QPushButton* m_apply;
    std::function<void()> m_applyAction;
    bool m_bStarted = false;
};
