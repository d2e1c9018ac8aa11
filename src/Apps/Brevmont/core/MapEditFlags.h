#pragma once

// Editing state of an e-map record; kept in memory only. The merge after setup takes the
// first set mark (new, changed, deleted), so an edit keeps a record new and a deletion
// leaves only its own mark.
struct stMapEditFlags
{
    bool is_new = false;
    bool is_changed = false;
    bool is_deleted = false;

    void MarkChanged()
    {
        is_changed = true;
        is_deleted = false;
    }
    void MarkDeleted()
    {
        is_new = false;
        is_changed = false;
        is_deleted = true;
    }
};
