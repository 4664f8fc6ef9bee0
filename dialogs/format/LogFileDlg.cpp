#include "dialogs/format/LogFileDlg.h"

#include "dialogs/base/ControlFactory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CLogFileDlg::CLogFileDlg(const QString& logPath, std::function<void()> logCleared, IMessageSeam& messages,
                         QWidget* parent, IFileChoiceSeam* files)
    : CFormDialog(m_form, messages, parent), m_form(logPath, std::move(logCleared), files)
{
    setWindowTitle(QStringLiteral("公式与命令的日志文件"));
    auto* text = Ctl::Named(new QPlainTextEdit, CLogFileForm::kTextId);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setMinimumSize(520, 300);
    text->installEventFilter(this);
    m_pText = text;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Ctl::Button(CLogFileForm::kClearId, QStringLiteral("清除")));
    buttons->addWidget(Ctl::Button(CLogFileForm::kSaveId, QStringLiteral("保存")));
    QPushButton* close = Ctl::Button(DialogResult::kCancel, QStringLiteral("关闭"));
    close->setDefault(true);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    StartForm();
}

bool CLogFileDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pText && event->type() == QEvent::FocusIn) {
        m_pText->moveCursor(QTextCursor::End);
        m_pText->ensureCursorVisible();
    }
    return CFormDialog::eventFilter(watched, event);
}
