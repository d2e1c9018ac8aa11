#pragma once

// Registers the record types under the names that queued signals and variants use.
// Safe to call more than once and from any thread.
void RegisterRecordMetaTypes();
