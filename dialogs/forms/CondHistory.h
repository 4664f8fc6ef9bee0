#pragma once
// The undo history of the condition-expression wizard: at most 50 texts, the position of the one shown and
// the base text (the text the wizard started with, later the oldest text pushed out). Every edit records the
// text before it and the text after it; undo and redo move within the recorded texts and never past either end.
#include <QString>
#include <QStringList>

#include <optional>

class CCondHistory
{
public:
    static constexpr int kCapacity = 50;

    explicit CCondHistory(const QString& base = QString()) : m_base(base) {}

    // Forgets every entry; `base` is what a full undo shows.
    void Reset(const QString& base);

    // The text before an edit: kept unless it is already the entry shown.
    void RecordBefore(const QString& text);
    // The text after an edit: always kept, and the texts after the shown one are dropped.
    void RecordAfter(const QString& text);

    // One step back from `current` (the edit's text, recorded first): the text to show, or nothing when
    // everything is already undone.
    std::optional<QString> Undo(const QString& current);
    // One step forward: the text to show, or nothing at the newest entry.
    std::optional<QString> Redo();

    bool CanUndo() const { return m_position >= 0; }
    bool CanRedo() const { return m_position < m_entries.size() - 1; }
    const QString& Base() const { return m_base; }
    qsizetype Count() const { return m_entries.size(); }

private:
    void Push(const QString& text);

    QString m_base;
    QStringList m_entries;
    qsizetype m_position = -1;
};
