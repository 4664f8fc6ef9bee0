#pragma once
// The message seam with real boxes: a modal QMessageBox over the active modal window (else the given owner),
// captioned 57344 "Tarvik软件" unless the message names its own caption, the buttons labelled from the string
// table (63138 "确定", 63146 "是(&Y)", 63143 "否(&N)").
#include "dialogs/forms/MessageSeam.h"

#include <QPointer>
#include <QWidget>

class CQtMessageBoxes : public IMessageSeam
{
public:
    explicit CQtMessageBoxes(QWidget* owner = nullptr) : m_owner(owner) {}

    MessageAnswer Show(const DialogMessage& message) override;

private:
    QPointer<QWidget> m_owner;
};
