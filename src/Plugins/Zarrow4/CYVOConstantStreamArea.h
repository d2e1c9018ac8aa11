#pragma once

#include "CCameraHandlerManager.h"

#include <QString>

// The connection and stream operations that the search and export areas of the camera
// plug-in share: nothing is recorded on a camera, so each answers a constant.
template <typename Area>
class CYVOConstantStreamArea : public Area, public CCameraHandlerManager
{
public:
    int Connect(QString) override { return 0; }
    void Disconnect() override {}
    bool IsConnected() override { return false; }
    int OpenStream(QString) override { return 0; }
    void CloseStream(QString) override {}
    void CloseStreamAll(QString) override {}
    bool IsStreamOpened(QString) override { return false; }
};
