#pragma once

#include <QDateTime>

#include <functional>

// The wall clock the plug-in's rate limits and event spacing read; tests put in their own.
class CBryClock
{
public:
    using Source = std::function<QDateTime()>;

    CBryClock() = default;
    explicit CBryClock(Source source) : m_source(std::move(source)) {}

    QDateTime Now() const { return m_source ? m_source() : QDateTime::currentDateTime(); }

private:
    Source m_source;
};
