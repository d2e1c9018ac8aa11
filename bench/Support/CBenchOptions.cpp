/*
 * Turns a benchmark's command line into the option fields and describes the resulting clip as
 * text. Parse registers the options, reads them into the fields and checks the values last, with
 * ReadSize handling both picture sizes. A false result means the caller should not go on, whether
 * after an error or after the help text, and the fields may by then hold rejected values.
 */
#include "CBenchOptions.h"

#include "CBenchClip.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

bool CBenchOptions::Parse(const QStringList& arguments, const QString& description, bool withSteps)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    // The values that streams and seconds hold before the call are their defaults, while the sizes
    // fall back to fixed texts.
    const QCommandLineOption streamsOption("streams", "Number of cameras (16).", "N", QString::number(streams));
    const QCommandLineOption sizeOption("size", "Picture size of the clip (1920x1080).", "WxH", "1920x1080");
    const QCommandLineOption noiseOption("noise", "Grain on every frame, encoded at a camera's bit rate.");
    const QCommandLineOption viewOption("view", "Size of each view (480x270).", "WxH", "480x270");
    const QCommandLineOption secondsOption("seconds", "Measured time in seconds (15).", "S", QString::number(seconds));
    const QCommandLineOption rampOption("ramp", "16, 32, 48, ... cameras until either side drops frames (a first picture "
                                                "later than 5 s is named, not taken for a ceiling); --streams is the "
                                                "first step.");
    const QCommandLineOption cyclesOption("cycles", "Open the views of --streams cameras, let them play --seconds and "
                                                    "close them, N times, printing the process's memory after each "
                                                    "close; nothing else is measured.",
                                          "N", "0");
    parser.addOptions({streamsOption, sizeOption, noiseOption, viewOption, secondsOption});
    // Without steps these two stay unregistered, so giving one of them fails as an unknown option.
    if (withSteps)
        parser.addOptions({rampOption, cyclesOption});
    // parse, unlike process, leaves errors and --help to the code below, so the program is not
    // ended from in here.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return false;
    }
    if (parser.isSet("help")) {
        std::printf("%s", qPrintable(parser.helpText()));
        return false;
    }
    bool streamsOk = false;
    bool secondsOk = false;
    // Starts true because cycles is read only with steps; otherwise the field keeps its earlier
    // value and only the range check applies.
    bool cyclesOk = true;
    streams = parser.value(streamsOption).toInt(&streamsOk);
    seconds = parser.value(secondsOption).toInt(&secondsOk);
    noise = parser.isSet(noiseOption);
    ramp = withSteps && parser.isSet(rampOption);
    if (withSteps)
        cycles = parser.value(cyclesOption).toInt(&cyclesOk);
    if (!streamsOk || streams < 1 || !secondsOk || seconds < 1 || !cyclesOk || cycles < 0
        || !ReadSize(parser.value(sizeOption), &size)
        || !ReadSize(parser.value(viewOption), &view)) {
        std::fprintf(stderr, "bad value\n%s", qPrintable(parser.helpText()));
        return false;
    }
    return true;
}

QString CBenchOptions::ClipText() const
{
    return QStringLiteral("%1x%2 H.264 at %3 fps%4")
        .arg(size.width())
        .arg(size.height())
        .arg(CBenchClip::kFramesPerSecond)
        .arg(noise ? QStringLiteral(", grain at camera bit rate") : QString());
}

bool CBenchOptions::ReadSize(const QString& text, QSize* size)
{
    // Each side needs two to four digits, so "1920x1080" passes and "1920x" or "8x8" does not; on
    // a mismatch the size is left untouched. Clearing the lowest bit rounds odd sides down,
    // 1921x1081 becoming 1920x1080.
    const QRegularExpressionMatch match = QRegularExpression("^(\\d{2,4})x(\\d{2,4})$").match(text);
    if (!match.hasMatch())
        return false;
    // The encoder takes even sizes only.
    *size = QSize(match.captured(1).toInt() & ~1, match.captured(2).toInt() & ~1);
    return true;
}
