/*
 * Defines the virtual destructor out of line, which places the class's vtable in this library.
 */
#include "OnvifCallback.h"

OnvifCallback::~OnvifCallback() = default;
