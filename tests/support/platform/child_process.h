#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Runs `work` in a child process, a fork of this one with only the calling
// thread, and returns the text it returned. A child that ends otherwise
// returns a text that says how it ended.
QString InChildProcess(const std::function<QString()>& work);

// An unprivileged account tests switch to as a second user.
struct OtherUser {
    uid_t uid;
    gid_t gid;
    // The groups it is in besides its own.
    std::vector<gid_t> groups = {};
};
OtherUser Nobody();

// In a child process: goes on as the user, in its groups only. Returns an
// empty text, or why it could not.
QString BecomeUser(const OtherUser& user);

// Runs `work` as the user in a child process; see InChildProcess. A child
// that could not become the user returns why.
QString AsUser(const OtherUser& user, const std::function<QString()>& work);

// In a child process: enters a mount namespace of its own, inside a user
// namespace where it is root, so that it may mount file systems that no one
// else sees. Returns an empty text, or why it could not.
QString EnterOwnMountNamespace();

// In a child process of root's: enters a mount namespace of its own, where it
// stays root, so that what it mounts no one else sees, and every user it
// becomes may reach. Returns an empty text, or why it could not.
QString EnterPrivateMountNamespace();

// Runs the program, found on the PATH, with its arguments, and waits for it.
// Returns an empty text, or how it failed.
QString RunProgram(const QStringList& arguments);
