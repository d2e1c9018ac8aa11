#pragma once

// Segments of a JPEG header (ITU-T T.81) that every rebuilder of RTP/JPEG frames writes the
// same way. Each writer answers the position behind what it wrote.

// A DQT segment of one 8-bit table of 64 values in zigzag order (69 bytes).
unsigned char* WriteJpegQuantTable(unsigned char* out, int id, const unsigned char* values);
// The four DHT segments of the example tables of Annex K.3, in the order DC 0, AC 0, DC 1,
// AC 1 (432 bytes).
unsigned char* WriteJpegHuffmanTables(unsigned char* out);
