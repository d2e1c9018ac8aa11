#pragma once

#include <QString>
#include <QtGlobal>

// What the operator chose in the clip export dialog, read when it was accepted.
struct ClipExportChoice
{
    enum Format : int { FormatViewer = 0, FormatVideoFile = 1 };

    quint64 start = 0;          // timeline seconds
    quint64 end = 0;
    quint64 sizeEstimate = 0;   // bytes, 0 while unknown
    bool mainStream = true;
    int format = FormatVideoFile;
    bool passwordOn = false;
    QString password;
    QString path;               // the path field's text
};
