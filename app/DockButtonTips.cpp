/*
 * Gives the close and float buttons of a dock's title bar their Chinese tooltips, looking the
 * buttons up by object name.
 */
#include "app/DockButtonTips.h"

#include <QAbstractButton>
#include <QDockWidget>

namespace {

struct ButtonTip
{
    const char* objectName;
    const char16_t* tip;
};

// Qt's own object names of a dock widget's caption buttons.
constexpr ButtonTip kButtons[] = {
    {"qt_dockwidget_closebutton", u"关闭"},
    {"qt_dockwidget_floatbutton", u"还原"},
};

} // namespace

bool DockButtonTips::Apply(QDockWidget& dock)
{
    // Two passes: all buttons are collected before a tooltip is set, so a missing one leaves the
    // dock unchanged and index i matches kButtons.
    QList<QAbstractButton*> buttons;
    for (const ButtonTip& button : kButtons) {
        auto* found = dock.findChild<QAbstractButton*>(QString::fromLatin1(button.objectName));
        if (!found)
            return false;
        buttons.push_back(found);
    }
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons[i]->setToolTip(QString::fromUtf16(kButtons[i].tip));
    return true;
}
