#pragma once
// The checks of a new task's name and start before its folder and job are made, in the order the add dialog
// runs them; the questions go to the caller.
#include <QDateTime>
#include <QString>
#include <functional>

class CNewTaskCheck
{
public:
    // Asks an OK/Cancel question; true for OK.
    using Ask = std::function<bool(const QString& question)>;
    // Whether a task folder or a job of that name exists.
    using Exists = std::function<bool(const QString& name)>;

    struct Result
    {
        bool accepted = false;
        QString message; // the refusal to show; empty when the user cancelled a question
    };

    static const QString kEmptyName;
    static const QString kCutQuestion;
    static const QString kBadName;
    static const QString kExists;
    static const QString kStartQuestion;

    // `name` is cut to the longest name when the user agrees to it.
    static Result Check(QString& name, const QDateTime& start, const QDateTime& now, const Ask& ask,
                        const Exists& exists);
};
