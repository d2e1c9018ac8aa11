#pragma once

// Longest wait for a connection, a reconnection or a reachability change. Generous for a
// loaded machine: the QTRY macros return as soon as the condition holds.
constexpr int kConnectTimeoutMs = 20000;
