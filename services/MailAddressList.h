#pragma once
// Mail addresses as the transfers take them: one mailbox (local@domain) or several joined by ";". Anything
// that could add a header or another recipient is refused before a connection is made.
#include <QString>
#include <QStringList>

#include <optional>

namespace MailAddressList {

// The mailboxes of `text`, each checked; none when one of them is not a plain mailbox: not exactly one "@",
// an empty local part or domain, a control character, a blank, "<", ">" or ",".
std::optional<QStringList> Parse(const QString& text);

} // namespace MailAddressList
