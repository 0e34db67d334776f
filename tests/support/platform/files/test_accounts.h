#pragma once

#include <sys/types.h>

#include "support/platform/child_process.h"

// Accounts and groups that exist only in these tests, by number: root may
// become any user and hand files to any, listed in the system's files or
// not. Ann and Bob share the group `users`; Ann and Cat are in `team`; Dee is
// alone in `staff`.
namespace test_accounts {

inline constexpr gid_t kUsers = 900100;
inline constexpr gid_t kTeam = 900101;
inline constexpr gid_t kStaff = 900102;

inline const OtherUser kAnn{900001, kUsers, {kTeam}};
inline const OtherUser kBob{900002, kUsers};
inline const OtherUser kCat{900003, kTeam};
inline const OtherUser kDee{900004, kStaff};

}  // namespace test_accounts
