#pragma once

// What the user and user-group dialogs and their pages edit.
namespace UserEditorMode {

enum Mode : int {
    AddGroup = 0,
    ModifyGroup = 1,
    AddUser = 2,
    ModifyUser = 3,
};

inline bool IsUser(int mode)
{
    return mode == AddUser || mode == ModifyUser;
}

inline bool IsGroup(int mode)
{
    return mode == AddGroup || mode == ModifyGroup;
}

} // namespace UserEditorMode
