#pragma once

#include "Manifest.h"

#include <QVector>

// Groups the manifest's pictures into sets: the states of one button, the frames of
// one animation, or a single picture.
struct PictureSet
{
    QString base;
    QVector<const ManifestRow*> members;
    bool states = false;    // the members are states of one set
};

class PictureSets
{
public:
    static QVector<PictureSet> of(const Manifest& manifest);
    static QString stateOf(const QString& name);   // "nor", "press", ... or empty
    static QString baseOf(const QString& name);
};
