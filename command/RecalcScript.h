#pragma once
// The report list of a scheduled recalculation task and its script "recalculation.shl": a batch file that
// turns automatic calculation off, then opens, recalculates and saves each report in turn and ends the program.
#include <QString>
#include <QStringList>

class CRecalcScript
{
public:
    CRecalcScript() = default;
    // Loads the script at `path` (an unreadable file gives an empty list).
    explicit CRecalcScript(const QString& path);

    int GetCount() const { return int(m_paths.size()); }
    QString GetAt(int index) const { return m_paths.at(index); }
    void Add(const QString& path) { m_paths.append(path); }
    // Exact, case-sensitive comparison.
    bool Contains(const QString& path) const { return m_paths.contains(path); }
    void RemoveAt(int index) { m_paths.removeAt(index); }

    // Empties the list and takes every text between an odd-numbered double quote and the next one. False when
    // the file cannot be read.
    [[nodiscard]] bool Load(const QString& path);
    // Writes the script whole (the old file stays until the new one is complete). False with `error` set when
    // the file cannot be written.
    bool Save(const QString& path, QString* error = nullptr) const;

    // The script's bytes: the UTF-16LE mark and the text.
    QByteArray ScriptBytes() const;
    // A path the script can hold: no double quote (it would split the path) and no line break.
    static bool IsScriptablePath(const QString& path);

private:
    QStringList m_paths;
};
