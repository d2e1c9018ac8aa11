#pragma once

#include "EPrimaryClassification.h"

#include <QList>

// The concrete kinds a kind counts: the four live kinds for -2, the two playback kinds
// for 4, the five map kinds for 9, the kind itself from 0 to 15, none otherwise.
QList<EPrimaryClassification> PanelKindsOf(EPrimaryClassification kind);
