#pragma once

#include <QApplication>

// The application object of the benchmarks that show views: on the offscreen platform,
// logging warnings only.
class CBenchApplication : public QApplication
{
public:
    CBenchApplication(int& argc, char** argv);

private:
    // Runs before the application object is made.
    static int& Prepare(int& argc);
};
