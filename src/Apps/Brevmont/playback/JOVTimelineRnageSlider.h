#pragma once

#include "JOVCustomSlider.h"

// The range control's slider over the view range presets; its value is the preset index.
class JOVTimelineRnageSlider : public JOVCustomSlider
{
    Q_OBJECT

public:
    using JOVCustomSlider::JOVCustomSlider;

public slots:
    void zoomIn() { setValue(value() - 1); }
    void zoomOut() { setValue(value() + 1); }
};
