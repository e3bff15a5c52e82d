/*
 * Hands every caller the same record, built at the first Err() call.
 */
#include "platform/ErrorRecord.h"

namespace platform {

void ErrorRecord::clear() noexcept
{
    number = 0;
    source.clear();
    description.clear();
}

ErrorRecord &Err() noexcept
{
    static ErrorRecord record;
    return record;
}

} // namespace platform
