#pragma once

#include <functional>
#include <vector>

namespace SELVANTAV2 {

// A merge after setup in two passes. The rows are written while the merges decide them,
// all inside the one transaction of the whole merge; what the merges do to the running
// configuration, its sessions and its views is kept and done only once that transaction
// is stored, in the order it was decided.
class SetupMergeSteps
{
public:
    // Runs write now and keeps apply for after the commit. Once a write failed nothing more
    // is written; false from then on.
    bool Write(const std::function<bool()>& write, std::function<void()> apply = {});
    // Keeps apply for after the commit.
    void Then(std::function<void()> apply);
    // Puts back a change made while writing (to a record of the setup copy, a file moved),
    // should nothing be stored.
    void OnRollback(std::function<void()> undo);
    bool Failed() const { return m_bFailed; }

    // After the commit: everything kept, in order, once.
    void Apply();
    // After a failed transaction: the setup copy as it was.
    void Undo();

private:
    std::vector<std::function<void()>> m_applies;
    std::vector<std::function<void()>> m_undos;
    bool m_bFailed = false;
};

} // namespace SELVANTAV2
