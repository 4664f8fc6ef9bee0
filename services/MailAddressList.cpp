/*
 * Splits a recipient text at semicolons and passes it on only when each piece holds up as a bare
 * mailbox, so one bad piece refuses the whole list.
 */
#include "services/MailAddressList.h"

namespace {

bool IsForbidden(QChar c)
{
    return c.category() == QChar::Other_Control || c.isSpace() || c == u'<' || c == u'>' || c == u',';
}

bool IsMailbox(const QString& text)
{
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at == text.size() - 1 || text.indexOf(u'@', at + 1) >= 0)
        return false;
    return std::none_of(text.cbegin(), text.cend(), IsForbidden);
}

} // namespace

std::optional<QStringList> MailAddressList::Parse(const QString& text)
{
    // Empty pieces are kept, so "a@b;" yields "a@b" and "", and the empty one then fails the
    // check.
    const QStringList mailboxes = text.split(u';');
    for (const QString& mailbox : mailboxes) {
        if (!IsMailbox(mailbox))
            return std::nullopt;
    }
    return mailboxes;
}
