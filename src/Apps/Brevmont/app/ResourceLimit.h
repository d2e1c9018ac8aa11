#pragma once

// Raises the soft limit of one resource (RLIMIT_NOFILE, RLIMIT_STACK, ...) to value and
// keeps the hard limit; a failure is logged and leaves the limit as it was.
void SetResourceLimit(int resource, unsigned long long value);
