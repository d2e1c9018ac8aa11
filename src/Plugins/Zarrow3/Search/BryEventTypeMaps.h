#pragma once

// Translations between the plug-in interface's event types and the recorder's own
// numbers: the event search bit mask, the event number of an event record, and the
// VA type numbers of the VA search and its records.

// Event type to the recorder's event search bit; an unknown type is passed through.
unsigned int Ardova2BryEventType(unsigned int type);
// Event number of a recorder event record to the event type; others pass through.
unsigned int Bry2ArdovaEventType(unsigned int code);
// VA event type to the recorder's VA number 0..7; all bits set for an unknown type.
unsigned int Ardova2BryVAEventType(unsigned int type);
// The recorder's VA number to the VA event type; 0 above 7.
unsigned int Bry2ArdovaVAEventType(unsigned int code);
