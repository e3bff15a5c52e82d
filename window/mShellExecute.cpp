#include "window/mShellExecute.h"

#include "platform/ErrorRecord.h"
#include "platform/ExeName.h"

#include <QStringView>

#include <bit>
#include <optional>

namespace mShellExecute {
namespace {

// The shell's failures that the table gives no number of its own are
// reported as this base plus the shell's code, a negative 32-bit number.
constexpr qint32 kShellErrorBase = std::bit_cast<qint32>(0x80040418u);

struct ShellError
{
    qint32 code;
    std::optional<qint32> number; // none: kShellErrorBase + code
    QStringView description;
};

// The texts are the program's own, doubled blanks and all.
constexpr ShellError kShellErrors[] = {
    {0, 7, u"Out of memory"},
    {2, 53, u"File not found"},
    {3, 76, u"Path not found"},
    {5, 75, u"Path/file access error"},
    {8, 7, u"Out of memory"},
    {11, std::nullopt, u"The executable file is invalid or corrupt"},
    {26, 75, u"A sharing violation occurred."},
    {27, std::nullopt, u"This file type does not have a valid file association."},
    {28, 286, u"The file could not be opened due to time out.  Please try again in a moment."},
    {29, 285,
     u"The file could not be opened because the DDE transaction failed.  Please try again in a "
     u"moment."},
    {30, 285,
     u"The file could not be opened because the target application is busy.  Please try again "
     u"in a moment."},
    {31, std::nullopt, u"No application is associated with this file type."},
    {32, 48, u"The specified dynamic-link library was not found."},
};

constexpr QStringView kOtherShellError =
    u"An error occurred occurred whilst trying to open or print the selected file.";

constexpr int kLastFailure = 32;

void recordShellError(qint32 code)
{
    qint32 number = kShellErrorBase + code;
    QStringView description = kOtherShellError;
    for (const ShellError &error : kShellErrors) {
        if (error.code == code) {
            number = error.number.value_or(number);
            description = error.description;
            break;
        }
    }
    platform::ErrorRecord &err = platform::Err();
    err.number = number;
    err.source = platform::exeName() + QStringLiteral(".GShell");
    err.description = description.toString();
}

} // namespace

bool ShellOpen(const QString &File, qint32 ShowCmd, const QString &Parameters,
               const QString &Directory, const QString &Operation, const WId &Owner,
               platform::ShellExecute &shell) noexcept
{
    // A statement that fails is skipped and the next one runs, so each step
    // stands on its own; nothing reaches the caller but the result and Err.
    try {
        if (File.toUpper().contains(u".EXE")) {
            ShowCmd = platform::SW_HIDE;
        }
    } catch (...) {
    }
    platform::Err().clear();

    // Left at 0 when the call itself throws, which the table reads as out of
    // memory.
    qint32 r = 0;
    try {
        if (Parameters.isEmpty() && Directory.isEmpty()) {
            r = shell.execute(Owner, Operation, File, QString(), QString(),
                              platform::SW_SHOWNORMAL);
        } else {
            r = shell.execute(Owner, Operation, File, Parameters, Directory, ShowCmd);
        }
    } catch (...) {
    }

    if (r > kLastFailure || r < 0) {
        return true;
    }
    try {
        recordShellError(r);
    } catch (...) {
    }
    return false;
}

} // namespace mShellExecute
