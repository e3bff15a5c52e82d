#include "window/Layout.h"

#include "window/Agency.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace layout {

// Label8 repeats the width of 3975 so that the banner runs from edge to edge; change both
// together. The lowest control, the address label, ends at 4560 + 375 = 4935 twips, which leaves
// 120 below it.
const Form kForm{.caption = agency::kName,
                 .size = {0, 0, 3975, 5055},
                 .backColor = kWhite,
                 .foreColor = kHighlight,
                 .font = kFormFont,
                 .icon = u":/assets/icon.svg"};

void detail::noControlIsNamed(QStringView)
{
    std::abort();
}

namespace {

using fee::FeeField;

constexpr bool namesDiffer()
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        for (std::size_t j = i + 1; j < kControlCount; ++j) {
            if (detail::sameName(kControls[i].name, kControls[j].name)) {
                return false;
            }
        }
    }
    return true;
}

// Names are ASCII, so a field's name and its box's compare one character
// with the next.
constexpr bool sameName(QStringView box, std::string_view field)
{
    if (box.size() != static_cast<qsizetype>(field.size())) {
        return false;
    }
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (box[static_cast<qsizetype>(i)].unicode() != static_cast<char16_t>(field[i])) {
            return false;
        }
    }
    return true;
}

// A caption as a screen reader says it: runs of blanks read as one.
constexpr bool readsAs(QStringView caption, QStringView spoken)
{
    qsizetype s = 0;
    for (qsizetype c = 0; c < caption.size(); ++c) {
        if (c > 0 && caption[c] == u' ' && caption[c - 1] == u' ') {
            continue;
        }
        if (s == spoken.size() || caption[c] != spoken[s]) {
            return false;
        }
        ++s;
    }
    return s == spoken.size();
}

// The row of the label a box's caption names, or kControlCount. An index
// rather than a pointer: the sanitizer build checks a pointer's member
// accesses, which the compiler then cannot evaluate here.
constexpr std::size_t captionRow(const Control &box)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].kind == Kind::label && detail::sameName(kControls[i].name, box.caption)) {
            return i;
        }
    }
    return kControlCount;
}

// Every field has one box, named as the field; its caption is a label
// that stands at its left within its height, and the box is announced
// with the caption's words.
constexpr bool boxesMatchTheirFields()
{
    for (const FeeField field : fee::kAllFields) {
        int boxes = 0;
        for (const Control &control : kControls) {
            if (control.kind != Kind::box || control.field != field) {
                continue;
            }
            ++boxes;
            const std::size_t row = captionRow(control);
            if (!sameName(control.name, fee::fieldName(field)) || row == kControlCount) {
                return false;
            }
            const Control &caption = kControls[row];
            if (caption.place.left + caption.place.width > control.place.left ||
                caption.place.top < control.place.top ||
                caption.place.top >= control.place.top + control.place.height ||
                !readsAs(caption.content, control.accessibleName)) {
                return false;
            }
        }
        if (boxes != 1) {
            return false;
        }
    }
    for (const Control &control : kControls) {
        if ((control.kind == Kind::box) != control.field.has_value()) {
            return false;
        }
    }
    return true;
}

static_assert(namesDiffer(), "each control has a name of its own");
static_assert(boxesMatchTheirFields(),
              "each field has one box, named as the field, beside its caption and announced "
              "with its words");

} // namespace

} // namespace layout
