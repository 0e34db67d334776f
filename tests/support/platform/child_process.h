#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>

// Runs `work` in a child process, a fork of this one with only the calling
// thread, and returns the text it returned. A child that ends otherwise
// returns a text that says how it ended.
QString InChildProcess(const std::function<QString()>& work);

// The unprivileged account tests switch to as a second user.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};
OtherUser Nobody();

// In a child process: goes on as the user, with no other groups. Returns an
// empty text, or why it could not.
QString BecomeUser(const OtherUser& user);

// In a child process: enters a mount namespace of its own, inside a user
// namespace where it is root, so that it may mount file systems that no one
// else sees. Returns an empty text, or why it could not.
QString EnterOwnMountNamespace();
