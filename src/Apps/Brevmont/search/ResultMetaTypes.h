#pragma once

// Registers the result row records and the progress cell pointer under the names that
// variants and queued signals use. Safe to call more than once and from any thread.
void RegisterResultMetaTypes();
