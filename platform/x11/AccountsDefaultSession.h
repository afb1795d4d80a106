#pragma once
// The user's default session in the accounts service's user record (its XSession
// and Session, through org.freedesktop.Accounts on the system bus), which LightDM
// and GDM read; in ~/.dmrc when the service is not there.
#include "../DefaultSession.h"

#include <QString>

namespace platform::x11 {

class AccountsDefaultSession : public DefaultSession {
public:
    bool choose(const std::string& session) override;
    void forget(const std::string& session) override;

    static QString dmrcFile(); // $HOME/.dmrc
};

} // namespace platform::x11
