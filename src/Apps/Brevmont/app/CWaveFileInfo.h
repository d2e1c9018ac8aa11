#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

// Reads the format and the place of the samples of a PCM RIFF WAVE file: the "fmt " and
// "data" chunks are looked up, whatever other chunks come before them.
class CWaveFileInfo
{
public:
    // What the file's chunks say about its samples.
    struct Header {
        quint16 channels = 0;
        quint32 sampleRate = 0;
        quint16 bitsPerSample = 0;
        quint16 blockAlign = 0;
        // Where the samples start and how many bytes of whole frames the file holds.
        qint64 dataOffset = 0;
        qint64 dataSize = 0;
    };

    // The chunk headers up to the samples must lie in the file's first bytes.
    static constexpr qint64 kMaxHeaderBytes = 65536;

    CWaveFileInfo() = default;
    explicit CWaveFileInfo(std::string path);

    // The header of the file at the path (or of the path given before, when empty); null when
    // the file cannot be read or is no PCM WAVE file that can be played, which is logged. The path may name a
    // Qt resource. The header stays valid until the next call or the reader's end.
    const Header* GetWaveFileInfo(const QString& path);
    // The same for a plain file path, read through the C library.
    const Header* GetWaveFileInfo(const std::string& path);

    // Why the file at the path cannot be played: empty for a PCM WAVE file this reader takes.
    static QString Fault(const QString& path);
    // Parses the first bytes of a file of the given size; the reason when it is refused, also
    // when the samples' float copy would be larger than the player takes.
    static bool Parse(const QByteArray& head, qint64 fileSize, Header& header, QString& reason);

private:
    // Opens the file and parses its first bytes; the reason when it cannot be read or is refused.
    static bool ReadHeader(const QString& path, Header& header, QString& reason);
    // Keeps the header when it was read, or logs the reason and keeps none.
    const Header* Keep(bool read, const Header& header, const QString& reason);

    std::string m_strPath;
    std::unique_ptr<Header> m_pHeader;
};
