#pragma once
// A fixture for the dialogs behind the dialog seams, run off screen: the runner shows each dialog, plays what the
// test scripted on it in place of the modal loop, and reports how it ended (still open counts as Cancel).
#include "app/QtDialogs.h"
#include "tests/dialogs/FakeDialogControls.h"
#include "tests/dialogs/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>

class ScriptedQtDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_dialogs.SetRunner([this](QDialog& dialog) {
            dialog.show();
            if (m_script)
                m_script(dialog);
            return dialog.isVisible() ? int(DialogResult::kCancel) : dialog.result();
        });
    }

    // The button of a dialog by its control number.
    static QAbstractButton* Button(QDialog& dialog, int id)
    {
        return dialog.findChild<QAbstractButton*>(QStringLiteral("ctl%1").arg(id));
    }

    CScriptedMessages m_messages;
    CQtDialogs m_dialogs{m_messages};
    std::function<void(QDialog&)> m_script;
};
