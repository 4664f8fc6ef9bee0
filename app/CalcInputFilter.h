#pragma once
// Holds back the user's input while a calculation polls the event queue. Installed on the application for
// the time of one poll, it swallows every key, mouse, wheel, touch, drag and context-menu event and only
// notes whether Esc was pressed, so a running calculation can neither be edited nor steered by a click;
// other events (paint, timers, posted calls) pass on as usual.
#include <QObject>

class CCalcInputFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Lets the queued events through with the filter installed and removes it again: true when Esc was
    // pressed among them.
    static bool PollEscape();

private:
    bool m_bEscapePressed = false;
};
