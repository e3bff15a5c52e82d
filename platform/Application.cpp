#include "platform/Application.h"

#include "platform/StartResources.h"
#include "platform/StderrLine.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <string>
#include <unistd.h>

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

[[noreturn]] void endWithoutWindowSystem(const QString &reason)
{
    writeStderrLine(QStringLiteral("no display to show the window on (%1)").arg(reason));
    // Nothing has been made that needs taking down, and the toolkit is half
    // set up: leave without running its destructors.
    std::_Exit(EXIT_FAILURE);
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    StartMessages &messages = startMessages();
    const std::lock_guard lock(messages.mutex);
    if (type == QtFatalMsg) {
        endWithoutWindowSystem(reasonOf(messages.held, text));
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

// A program started with a standard descriptor closed ("2>&-") would hand
// that number to the first file it opens; with 2 that is the X connection,
// and every warning Qt writes then goes into the X stream and wrecks it.
void openStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free descriptor is this one, as those below are open.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened != fd && opened >= 0) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// A runtime folder is only one folder if its path is absolute. Qt would take
// a relative XDG_RUNTIME_DIR as it stands, and make a folder of that name
// wherever the program is started, as soon as the application is made;
// without it, Qt falls back to a folder of the user's own in the temporary
// folder.
void ignoreRelativeRuntimeDirectory()
{
    const char *given = std::getenv("XDG_RUNTIME_DIR");
    if (given != nullptr && given[0] != '\0' && given[0] != '/') {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
}

// Made while there is memory: when it has run out, nothing may be asked for.
QByteArray &outOfMemoryLine()
{
    static QByteArray line;
    return line;
}

// A text Qt cannot hold in memory, such as a paste of many megabytes under
// a tight address space, throws from deep inside the toolkit (the clipboard
// converting it). The toolkit is not written to go on after that: the X
// clipboard's reader, for one, is left half way through the transfer, and
// later pastes read its remains. The sheet holds nothing that would be lost,
// so the program ends at once, saying why, with status 1 rather than an
// abort and a core; the kernel gives back the lock with the descriptors.
class Application final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc &) {
            const QByteArray &line = outOfMemoryLine();
            if (::write(STDERR_FILENO, line.constData(), static_cast<std::size_t>(line.size())) <
                0) {
                // Nowhere to say it; the status says it all the same.
            }
            ::_exit(EXIT_FAILURE);
        }
    }
};

void onBrokenPipe(int) {}

// Standard error on a pipe nobody reads any more must not end the program
// at its next warning: the write fails with EPIPE instead. A handler, not
// SIG_IGN, so that the programs started from here (the browser the link
// opens) get the default action back at exec.
void surviveBrokenPipes()
{
    struct sigaction action = {};
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv)
{
    openStandardDescriptors();
    surviveBrokenPipes();
    ignoreRelativeRuntimeDirectory();
    if (const std::string missing = missingStartResources(); !missing.empty()) {
        writeStderrLine(QString::fromStdString(missing));
        std::_Exit(EXIT_FAILURE);
    }
    StartMessages &messages = startMessages();
    messages.previous = qInstallMessageHandler(holdMessage);
    outOfMemoryLine() =
        stderrLine(QStringLiteral("out of memory (an event could not be handled)")) + '\n';
    auto application = std::make_unique<Application>(argc, argv);
    passOnHeldMessages();
    return application;
}

} // namespace platform
