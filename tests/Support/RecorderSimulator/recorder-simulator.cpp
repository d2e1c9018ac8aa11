// recorder-simulator [SCENARIO.json] [--command-port N] [--stream-port N] [--relay-port N]
// recorder-simulator --help
// Serves the scenario (without one, the default recorder) on 127.0.0.1 until SIGINT or
// SIGTERM. Prints the ports as one JSON line at start and the frames it sent as one
// JSON line at the end.
#include "CRecorderDefaultScenario.h"
#include "CRecorderSimulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

namespace {

constexpr char kUsage[] =
    "usage: recorder-simulator [SCENARIO.json] [--command-port N] [--stream-port N] [--relay-port N]\n";

// Gives 0 when the option is absent, stands last with no value after it, or has a value that is
// not a number, because toUInt returns 0 for such text.
uint16_t PortArgument(const QStringList& arguments, const QString& name)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? uint16_t(arguments.at(at + 1).toUInt()) : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The signals are blocked before anything else runs because threads started later inherit this
    // mask, and sigwait below needs them blocked. Unblocked, a SIGTERM would end the process by
    // its default action and the closing totals would not be printed.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::printf("%s", kUsage);
        return 0;
    }
    // Only the first argument can name a scenario; when an option such as --relay-port stands
    // there, the default recorder is used.
    const bool fromFile = arguments.size() > 1 && !arguments.at(1).startsWith(QLatin1String("--"));
    // Declared before the scenario and the simulator, so the folder is removed only after both are
    // destroyed.
    QTemporaryDir clipDir;
    CRecorderScenario scenario;
    QString error;
    bool read = false;
    if (fromFile) {
        QFile file(arguments.at(1));
        QJsonParseError parseError;
        // A file that cannot be opened gives a null document, which is no object, so FromJson is
        // skipped, error stays empty and the general message below is printed.
        const QJsonDocument document =
            file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &parseError) : QJsonDocument();
        read = document.isObject() && scenario.FromJson(document.object(), clipDir.path(), error);
    } else {
        read = CRecorderDefaultScenario::Make(clipDir.path(), scenario, error);
    }
    if (!read) {
        std::fprintf(stderr, "recorder-simulator: %s\n",
                     qUtf8Printable(error.isEmpty() ? QStringLiteral("cannot read the scenario") : error));
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    CRecorderSimulator simulator(scenario);
    CRecorderSimulator::Ports ports;
    ports.command = PortArgument(arguments, "--command-port");
    ports.stream = PortArgument(arguments, "--stream-port");
    ports.relay = PortArgument(arguments, "--relay-port");
    if (!simulator.Start(ports)) {
        std::fprintf(stderr, "recorder-simulator: cannot listen on the ports\n");
        return 1;
    }
    // The same variable now holds the ports in use instead of those asked for.
    ports = simulator.GetPorts();
    std::printf("{\"command\": %u, \"stream\": %u, \"relay\": %u}\n", ports.command, ports.stream, ports.relay);
    // Output to a pipe is buffered in blocks, so without the flush a parent process waiting for
    // the ports would not see them while the simulator runs.
    std::fflush(stdout);

    int signal = 0;
    // The main thread sleeps here and runs no Qt event loop, so serving cannot depend on events
    // delivered to it.
    sigwait(&stopSignals, &signal);
    simulator.Stop();
    uint64_t frames = 0, bytes = 0, dropped = 0;
    for (const CRecorderRecord& record : simulator.Records()) {
        frames += record.framesSent;
        bytes += record.bytesSent;
        dropped += record.framesDropped;
    }
    // uint64_t is unsigned long on some platforms, and the casts make the arguments match %llu.
    std::printf("{\"framesSent\": %llu, \"bytesSent\": %llu, \"framesDropped\": %llu}\n",
                static_cast<unsigned long long>(frames), static_cast<unsigned long long>(bytes),
                static_cast<unsigned long long>(dropped));
    return 0;
}
