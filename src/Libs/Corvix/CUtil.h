#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace Corvix {

enum VIDEO_FORMAT : int;
struct IMG_BUF;

// Small helpers: calendar, path splitting, decimal digits, URL coding, text conversion and
// a halving scale factor, beside placeholders that do nothing and say so in their results.
class CUtil
{
public:
    static int GetDateFormat() { return 2; }
    static bool IsLeapYear(int year);
    // The text before the last backslash; false (dir untouched) without one.
    static bool ExtractFileDir(const QString& path, QString& dir);
    // The text after the last backslash, or the whole path; always true.
    static bool ExtractFileName(const QString& path, QString& name);
    // The count lowest decimal digits, the most significant first; truncated toward zero.
    static void ExtractDigit(int value, int* digits, int count);
    // Letters, digits, '-', '.' and '_' as they are, every other byte as "%XX"; out holds
    // three times the input plus one. Answers the characters written.
    static int UrlEncode(char* in, char* out);
    // "%XX" becomes its byte; a '%' without two hexadecimal digits behind it is copied as it
    // stands. Answers the bytes written.
    static int UrlDecode(char* in, char* out);
    // Latin-1 text; a null text gives an empty string.
    static void a2w(char* text, QString& out);
    static void w2a(wchar_t* text, QString& out);
    // The power of two by which value, halved step by step, comes down to limit or below.
    static int ScaleRatio(int value, int limit);

    // Placeholders: nothing is read, written, shown or run; failures say so.
    static QSize GetScreenSize() { return QSize(-1, -1); }
    static void GetCenterRect(QRect&) {}
    static void GetCenterRect(QRect&, QSize&) {}
    static int GetBorderWidth() { return 0; }
    static int GetBorderHeight() { return 0; }
    static int GetTitleHeight() { return 0; }
    static bool ReadFile(const char*, void*, int) { return false; }
    static bool WriteFile2(const char*, bool, void*, int) { return false; }
    static int GetFileLength(const char*) { return 0; }
    static bool GetUserPath(bool, QString&, const char*, const char*, const char*) { return false; }
    static int GetImageSize(VIDEO_FORMAT, int, int) { return 0; }
    static int ConvertImage(IMG_BUF*, IMG_BUF*) { return 0; }
    static void GetWindowVersion() {}
    static bool GetSpecialFolder(int, QString&) { return false; }
    static bool DirectoryExists(const char*) { return false; }
    static bool Write4Debug(const char*, bool, const char*, ...) { return false; }
    static bool Write4Debug2(const char*, bool, const char*, int, const char*, ...) { return false; }
    static void MyTrace(const char*, int, const char*, ...) {}
    static int RunExec(const char*, ...) { return 0; }
};

} // namespace Corvix
