#pragma once
// Dialog 550 "选项": one tree of the font table (an editable name per font) and the option groups (one radio
// choice per parameter), over COptionsModel. OK checks the font names, writes the profile and closes.
#include "app/OptionsModel.h"

#include <QDialog>

class CConfigProfile;
class QButtonGroup;
class QTreeWidget;
class QTreeWidgetItem;

class COptionsDlg : public QDialog
{
    Q_OBJECT

public:
    COptionsDlg(CConfigProfile& profile, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_pTree; }
    QTreeWidgetItem* FontItem(int index) const;
    QButtonGroup* OptionChoices(int index) const;
    // The dialog's own model as its controls show it now.
    COptionsModel Edited() const;

    void accept() override;

private:
    void Fill();

    CConfigProfile& m_profile;
    COptionsModel m_model;
    QTreeWidget* m_pTree;
    std::vector<QTreeWidgetItem*> m_fontItems;
    std::vector<QButtonGroup*> m_optionGroups;
};
