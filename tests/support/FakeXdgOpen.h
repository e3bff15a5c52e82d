#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace testing {

/// The arguments a recording script wrote to `path`: their number on the
/// first line, then one per line. Empty until the whole record is there.
inline std::optional<QStringList> readRecordedArguments(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool isNumber = false;
    const qsizetype count = lines.value(0).toInt(&isNumber);
    // A complete record ends with the newline after its last argument.
    if (!isNumber || lines.size() != count + 2 || !lines.constLast().isEmpty()) {
        return std::nullopt;
    }
    return lines.mid(1, count);
}

/// Writes an executable shell script to `path`.
inline bool writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write("#!/bin/sh\n" + body);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/// A stand-in for the desktop's xdg-open, alone in a folder to put on PATH.
/// It records the arguments it was started with and then goes on running,
/// as a handler does while the browser starts, until release() (or half a
/// minute). It needs nothing from PATH, so PATH may hold its folder alone.
class FakeXdgOpen
{
public:
    FakeXdgOpen()
    {
        m_valid =
            m_dir.isValid() &&
            writeScript(path(u"xdg-open"), "here=${0%/*}\n"
                                           "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments\"\n"
                                           "tries=0\n"
                                           "while [ ! -e \"$here/release\" ] && "
                                           "[ \"$tries\" -lt 300 ]; do\n"
                                           "    /bin/sleep 0.1\n"
                                           "    tries=$((tries + 1))\n"
                                           "done\n"
                                           ": > \"$here/finished\"\n");
    }
    ~FakeXdgOpen() { finish(); }
    FakeXdgOpen(const FakeXdgOpen &) = delete;
    FakeXdgOpen &operator=(const FakeXdgOpen &) = delete;

    bool isValid() const { return m_valid; }
    QString folder() const { return m_dir.path(); }

    std::optional<QStringList> arguments() const
    {
        return readRecordedArguments(path(u"arguments"));
    }
    bool isRunning() const
    {
        return QFile::exists(path(u"arguments")) && !QFile::exists(path(u"finished"));
    }

    /// Lets a started handler end, waits for it and forgets that it ran.
    void finish()
    {
        if (QFile::exists(path(u"arguments"))) {
            QFile release(path(u"release"));
            if (release.open(QIODevice::WriteOnly)) {
                static_cast<void>(
                    QTest::qWaitFor([this] { return QFile::exists(path(u"finished")); }, 10000));
            }
        }
        for (const QStringView name : {u"arguments", u"release", u"finished"}) {
            QFile::remove(path(name));
        }
    }

    /// Takes the handler off the desktop, or puts it back.
    void setInstalled(bool installed)
    {
        if (installed) {
            QFile::rename(path(u"xdg-open.off"), path(u"xdg-open"));
        } else {
            QFile::rename(path(u"xdg-open"), path(u"xdg-open.off"));
        }
    }

private:
    QString path(QStringView name) const { return m_dir.filePath(name.toString()); }

    QTemporaryDir m_dir;
    bool m_valid = false;
};

/// Makes `handler` the only one the desktop services can find: no other
/// program on PATH, no browser variable, no sandbox portal.
inline void makeOnlyHandler(const FakeXdgOpen &handler)
{
    qputenv("PATH", QFile::encodeName(handler.folder()));
    for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "SNAP", "XDG_CURRENT_DESKTOP"}) {
        qunsetenv(name);
    }
}

} // namespace testing
