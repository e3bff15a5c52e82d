#include "window/AmountMark.h"

namespace window {

QString markWord(AmountMark mark)
{
    switch (mark) {
    case AmountMark::current:
        break;
    case AmountMark::stale:
        return QStringLiteral("güncel değil");
    case AmountMark::unreadable:
        return QStringLiteral("okunamadı");
    }
    return {};
}

QString markDescription(AmountMark mark)
{
    // The description is the sheet's word as a sentence: a screen reader
    // hears of an unreadable box that its amount (tutar) cannot be read.
    const QString word = markWord(mark);
    if (word.isEmpty()) {
        return {};
    }
    const QString sentence =
        mark == AmountMark::unreadable ? QStringLiteral("tutar ") + word : word;
    return sentence.front().toUpper() + sentence.mid(1);
}

} // namespace window
