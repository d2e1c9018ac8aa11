#pragma once

// Editing state of an e-map record; kept in memory only.
struct stMapEditFlags
{
    bool is_new = false;
    bool is_changed = false;
    bool is_deleted = false;
};
