/*
 * Keeps one list of actions for after the commit and one for after a failure; whichever is run,
 * the other is discarded.
 */
#include "SetupMergeSteps.h"

namespace SELVANTAV2 {

bool SetupMergeSteps::Write(const std::function<bool()>& write, std::function<void()> apply)
{
    // Once a write has failed, write is not called at all, and its apply is dropped with it.
    if (m_bFailed || !write()) {
        m_bFailed = true;
        return false;
    }
    Then(std::move(apply));
    return true;
}

void SetupMergeSteps::Then(std::function<void()> apply)
{
    if (apply)
        m_applies.push_back(std::move(apply));
}

void SetupMergeSteps::OnRollback(std::function<void()> undo)
{
    m_undos.push_back(std::move(undo));
}

void SetupMergeSteps::Apply()
{
    std::vector<std::function<void()>> applies;
    applies.swap(m_applies);
    for (const std::function<void()>& apply : applies)
        apply();
    m_undos.clear();
}

void SetupMergeSteps::Undo()
{
    m_applies.clear();
    // Newest first, so that something changed twice ends in its oldest state.
    for (auto undo = m_undos.rbegin(); undo != m_undos.rend(); ++undo)
        (*undo)();
    m_undos.clear();
}

} // namespace SELVANTAV2
