/*
 * Expands a group kind into its concrete kinds, which lets callers loop over the result.
 */
#include "PanelKinds.h"

QList<EPrimaryClassification> PanelKindsOf(EPrimaryClassification kind)
{
    switch (kind) {
    case PRIMARY_LIVE_NEXT:
        return {PRIMARY_LIVE_1, PRIMARY_LIVE_2, PRIMARY_LIVE_3, PRIMARY_LIVE_4};
    case PRIMARY_PLAYBACK_NEXT:
        return {PRIMARY_PLAYBACK_1, PRIMARY_PLAYBACK_2};
    case PRIMARY_MAP_NEXT:
        return {PRIMARY_MAP_1, PRIMARY_MAP_2, PRIMARY_MAP_3, PRIMARY_MAP_4, PRIMARY_MAP_5};
    default:
        // Group values 4 and 9 lie inside this range, but their cases have already returned.
        if (kind >= PRIMARY_LIVE_1 && kind <= PRIMARY_EVENT)
            return {kind};
        return {};
    }
}
