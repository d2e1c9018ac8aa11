/*
 * Base behaviour of the file writers: opening resets both time bases to zero and takes the option,
 * closing only logs.
 */
#include "FileWriter.h"

#include "FileWriterOpenParam.h"

#include <QDebug>

int FileWriter::open(const char* path, FileWriterOpenParam& param)
{
    m_ptsBase = 0;
    m_dtsBase = 0;
    m_option = param.option;
    qDebug("[FileWriter::open] FileWriter %s file opened", path);
    return 0;
}

int FileWriter::close()
{
    qDebug("[FileWriter::close] FileWriter closed");
    return 0;
}
