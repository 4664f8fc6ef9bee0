#pragma once
// A property sheet: tabs over a stack of pages and the buttons OK, Cancel, Apply and Help, labelled from the
// string table (63138 "确定", 63139 "取消", 62283 "应用", 62459 "帮助"). Each page is a form of its own; a
// page starts (its form's Init and loading exchange) the first time it is shown, and leaving it runs its
// saving exchange: a failure shows its box, keeps the page and focuses the field. OK saves the current page
// the same way before the sheet closes with 1; pages never opened are never exchanged.
#include "dialogs/base/WidgetControls.h"
#include "dialogs/forms/DialogForm.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class IMessageSeam;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QTabBar;

// One page of a sheet: a widget built in code over its form.
class CPropertyPage : public QWidget
{
    Q_OBJECT

public:
    CPropertyPage(CDialogForm& form, IMessageSeam& messages, QWidget* parent = nullptr);

    CDialogForm& Form() { return m_form; }
    CWidgetControls& Controls() { return *m_controls; }
    bool IsStarted() const { return m_bStarted; }

    // The first showing: binds the controls and starts the form.
    void Activate(QWidget& sheet);
    // Leaving the page (or OK on it): the saving exchange. False keeps the page.
    bool Leave();

private:
    CDialogForm& m_form;
    IMessageSeam& m_messages;
    CWidgetControls* m_controls = nullptr;
    bool m_bStarted = false;
};

class CPropertySheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;
    static constexpr int kHelpId = 9;
    static constexpr int kApplyId = 12321;

    CPropertySheet(const QString& caption, IMessageSeam& messages, QWidget* parent = nullptr);

    void AddPage(CPropertyPage* page, const QString& title);
    // Hides Apply; OK takes Cancel's place and Cancel Apply's.
    void HideApplyButton();

    int PageCount() const { return int(m_pages.size()); }
    int CurrentPage() const;
    // Shows page `index` as a tab click does: refused (false) when the current page does not save.
    bool SetCurrentPage(int index);
    CPropertyPage* Page(int index) const { return m_pages.at(size_t(index)); }
    QTabBar* TabBar() const { return m_tabs; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTabChanged(int index);
    void OnOk();

    IMessageSeam& m_messages;
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QHBoxLayout* m_buttons;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    QPushButton* m_help;
    std::vector<CPropertyPage*> m_pages;
};
