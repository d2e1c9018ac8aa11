/*
 * Declares stateless painters: each method is static and the class holds no data, so a call works
 * only from the painter and the request it is given. The public painters share one signature and
 * can be used interchangeably through it. The private helpers take narrower input: body gets a
 * primary flag, and smallCheckbox gets only the disabled flag, not the request.
 */
#pragma once

#include "ArtRequest.h"

// Bodies of buttons and boxes, backgrounds, fills and separators.
class ControlArt
{
public:
    static void buttonBody(QPainter& p, const ArtRequest& r);
    static void primaryButtonBody(QPainter& p, const ArtRequest& r);
    static void checkbox(QPainter& p, const ArtRequest& r);
    static void radio(QPainter& p, const ArtRequest& r);
    static void fill(QPainter& p, const ArtRequest& r);
    static void clear(QPainter& p, const ArtRequest& r);
    static void separator(QPainter& p, const ArtRequest& r);
    static void selectedBackground(QPainter& p, const ArtRequest& r);
    static void panelBackground(QPainter& p, const ArtRequest& r);
    static void rowBackground(QPainter& p, const ArtRequest& r);
    static void sectionBackground(QPainter& p, const ArtRequest& r);
    static void controlBarBackground(QPainter& p, const ArtRequest& r);
    static void scheduleCell(QPainter& p, const ArtRequest& r);

private:
    static void body(QPainter& p, const ArtRequest& r, bool primary);
    static void smallCheckbox(QPainter& p, bool disabled);
};
