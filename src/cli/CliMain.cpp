#include "CliArguments.h"
#include "CliCommand.h"
#include "CliOutput.h"

#include "Shared/TQLog.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace
{

void writeTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int execute()
{
    const CliArguments::Result parsed = CliArguments::parse(QCoreApplication::arguments());
    switch (parsed.outcome) {
    case CliArguments::Outcome::Help:
        writeTo(stdout, parsed.command ? CliArguments::usage(*parsed.command) : CliArguments::usage());
        return 0;
    case CliArguments::Outcome::UsageError:
        writeTo(stderr, QCoreApplication::applicationName() + QLatin1String(": ") + parsed.error +
                            QLatin1String("\n\n") +
                            (parsed.command ? CliArguments::usage(*parsed.command) : CliArguments::usage()));
        return 2;
    case CliArguments::Outcome::Run:
        break;
    }
    CliOutput output(parsed.request.json);
    return parsed.command->run(parsed.request, output);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonquil-cli"));
    // stdout carries results only; diagnostics on request.
    TQLogSwitch::applyEnvironment();

    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(execute()); });
    return app.exec();
}
