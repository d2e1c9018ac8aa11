#pragma once

#include <cstdint>

class FileWriterOpenParam;

// The base of the file writers: the time bases of a file and its option.
class FileWriter
{
public:
    FileWriter() = default;
    virtual ~FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Resets the time bases and takes the option; 0.
    virtual int open(const char* path, FileWriterOpenParam& param);
    // Finishes the file; 0, or -1 when the file could not be finished.
    virtual int close();

protected:
    // Milliseconds of the first written frame; 0 until set.
    int64_t m_ptsBase = 0;
    int64_t m_dtsBase = 0;
    int m_option = 0;
};
