#include "platform/Application.h"

#include "platform/ExeName.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The message handler is a plain function, so what it holds lives here. The
// xcb plugin reads events on a thread of its own, which may report too.
struct StartMessages
{
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    QByteArray program;
    QList<HeldMessage> held;
};

StartMessages &startMessages()
{
    static StartMessages messages;
    return messages;
}

QByteArray copied(const char *text)
{
    return text == nullptr ? QByteArray() : QByteArray(text);
}

// A context without a file, function or category has null pointers there.
const char *pointerOf(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

// The platform plugin's own words say best why it could not connect
// ("could not connect to display :7", "Failed to create wl_display"); the
// fatal message after them only says that no plugin could be loaded.
QString reasonOf(const QList<HeldMessage> &held, const QString &fatal)
{
    for (const HeldMessage &message : held) {
        if ((message.type == QtWarningMsg || message.type == QtCriticalMsg) &&
            message.category != "qt.qpa.plugin") {
            return message.text.simplified();
        }
    }
    return fatal.section(u'\n', 0, 0).simplified();
}

[[noreturn]] void endWithoutWindowSystem(const QByteArray &program, const QString &reason)
{
    std::fprintf(stderr, "%s: no display to show the window on (%s)\n", program.constData(),
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing has been made that needs taking down, and the toolkit is half
    // set up: leave without running its destructors.
    std::_Exit(EXIT_FAILURE);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    StartMessages &messages = startMessages();
    const std::lock_guard lock(messages.mutex);
    if (type == QtFatalMsg) {
        endWithoutWindowSystem(messages.program, reasonOf(messages.held, text));
    }
    messages.held.append({type, copied(context.file), context.line, copied(context.function),
                          copied(context.category), text});
}

void passOnHeldMessages()
{
    StartMessages &messages = startMessages();
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(messages.mutex);
        qInstallMessageHandler(messages.previous);
        held.swap(messages.held);
    }
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(pointerOf(message.file), message.line,
                                         pointerOf(message.function), pointerOf(message.category));
        messages.previous(message.type, context, message.text);
    }
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv)
{
    StartMessages &messages = startMessages();
    // The application cannot be asked for its name before it is made.
    const QString path = argc > 0 && argv[0] != nullptr ? QFile::decodeName(argv[0]) : QString();
    messages.program = exeNameOf(path).toLocal8Bit();
    messages.previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    passOnHeldMessages();
    return application;
}

} // namespace platform
