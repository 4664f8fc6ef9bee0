/*
 * Keeps a linear list of texts with m_position on the one shown, -1 meaning m_base. Push cuts off
 * the undone texts before it appends, so a new edit ends redo.
 */
#include "dialogs/forms/CondHistory.h"

void CCondHistory::Reset(const QString& base)
{
    m_base = base;
    m_entries.clear();
    m_position = -1;
}

void CCondHistory::RecordBefore(const QString& text)
{
    if (m_entries.isEmpty()) {
        if (!text.isEmpty()) {
            m_entries = {text};
            m_position = 0;
        }
        return;
    }
    // After a full undo the base is shown; the old entries could only be redone and are dropped.
    if (m_position < 0) {
        m_entries.clear();
        if (!text.isEmpty())
            m_entries = {text};
        m_position = m_entries.isEmpty() ? -1 : 0;
        return;
    }
    if (text != m_entries.at(m_position))
        Push(text);
}

void CCondHistory::RecordAfter(const QString& text)
{
    Push(text);
}

void CCondHistory::Push(const QString& text)
{
    if (m_position < m_entries.size() - 1) {
        m_entries.resize(m_position + 1);
    } else if (m_entries.size() == kCapacity) {
        // The count stays at 50, and a full undo now ends at this text.
        m_base = m_entries.takeFirst();
    }
    m_entries << text;
    m_position = m_entries.size() - 1;
}

std::optional<QString> CCondHistory::Undo(const QString& current)
{
    if (!CanUndo())
        return std::nullopt;
    // With entries A, B, B shown and current text C, C is pushed and B returned, so Redo can bring
    // C back.
    RecordBefore(current);
    --m_position;
    return m_position < 0 ? m_base : m_entries.at(m_position);
}

std::optional<QString> CCondHistory::Redo()
{
    if (!CanRedo())
        return std::nullopt;
    ++m_position;
    return m_entries.at(m_position);
}
