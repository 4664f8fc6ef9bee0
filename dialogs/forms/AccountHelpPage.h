#pragma once
// The help page of an account function's server: "<install>/help/Tksvr_<language>/<98000000 + offset>.html",
// each part found without regard to case, as the help files come from another system.
#include <QString>

#include <optional>

inline constexpr int kAccountHelpContextBase = 98000000;

// The page's path; none when a part of it does not exist.
std::optional<QString> FindAccountHelpPage(const QString& installDir, const QString& language, int offset);
