/*
 * Creates the shared setup context on first request and returns it afterwards.
 */
#include "SvSetupContainer.h"

SvSetupContainer* SvSetupContainer::sSvsetupContainer = nullptr;

SvSetupContainer* SvSetupContainer::Get()
{
    if (!sSvsetupContainer)
        sSvsetupContainer = new SvSetupContainer();
    return sSvsetupContainer;
}
