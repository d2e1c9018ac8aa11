#pragma once

#include <QString>

// The name server of a test run through with-silent-resolver: it holds the DNS port of
// 127.0.0.1, where that resolver sends every question, and answers none, so that every look-up
// of a name the hosts file does not hold waits for the resolver's own time-outs (5 s, twice).
class CSilentNameServer
{
public:
    // A name only a name server could resolve, and not asked for before in this process: a
    // look-up of a name asked for already may still be under way and take the new question.
    static QString FreshName();

    CSilentNameServer() = default;
    ~CSilentNameServer();
    CSilentNameServer(const CSilentNameServer&) = delete;
    CSilentNameServer& operator=(const CSilentNameServer&) = delete;

    // False outside with-silent-resolver: the resolver asks elsewhere, or the port is taken.
    bool Start();
    // Questions that came since the last call.
    int Questions();

private:
    int m_socket = -1;
};
