#include "platform/SystemColors.h"

#include <array>
#include <optional>

namespace platform {

namespace {

constexpr std::uint32_t kSystemBit = 0x80000000u;

struct SystemColor
{
    std::optional<QPalette::ColorRole> role;
    QRgb windowsDefault;
};

// Indexed by system colour number. The defaults are those a fresh Windows
// installation reports.
constexpr std::array<SystemColor, 31> kSystemColors = {{
    {std::nullopt, 0xc8c8c8},              // 0 scroll bar
    {std::nullopt, 0x000000},              // 1 desktop
    {std::nullopt, 0x99b4d1},              // 2 active title bar
    {std::nullopt, 0xbfcddb},              // 3 inactive title bar
    {std::nullopt, 0xf0f0f0},              // 4 menu
    {QPalette::Base, 0xffffff},            // 5 window background
    {std::nullopt, 0x646464},              // 6 window frame
    {std::nullopt, 0x000000},              // 7 menu text
    {QPalette::Text, 0x000000},            // 8 window text
    {std::nullopt, 0x000000},              // 9 title text
    {std::nullopt, 0xb4b4b4},              // 10 active border
    {std::nullopt, 0xf4f7fc},              // 11 inactive border
    {std::nullopt, 0xababab},              // 12 application workspace
    {QPalette::Highlight, 0x0078d7},       // 13 highlight
    {QPalette::HighlightedText, 0xffffff}, // 14 highlighted text
    {QPalette::Button, 0xf0f0f0},          // 15 button face
    {QPalette::Dark, 0xa0a0a0},            // 16 button shadow
    {std::nullopt, 0x6d6d6d},              // 17 grey text
    {QPalette::ButtonText, 0x000000},      // 18 button text
    {std::nullopt, 0x000000},              // 19 inactive title text
    {QPalette::Light, 0xffffff},           // 20 button highlight
    {QPalette::Shadow, 0x696969},          // 21 3D dark shadow
    {QPalette::Midlight, 0xe3e3e3},        // 22 3D light
    {QPalette::ToolTipText, 0x000000},     // 23 tooltip text
    {QPalette::ToolTipBase, 0xffffe1},     // 24 tooltip background
    {std::nullopt, 0x000000},              // 25 unused
    {QPalette::Link, 0x0066cc},            // 26 hot-tracked item
    {std::nullopt, 0xb9d1ea},              // 27 active title gradient
    {std::nullopt, 0xd7e4f2},              // 28 inactive title gradient
    {std::nullopt, 0x3399ff},              // 29 menu highlight
    {std::nullopt, 0xf0f0f0},              // 30 menu bar
}};

} // namespace

QColor formColor(std::uint32_t value, const QPalette &palette)
{
    if ((value & kSystemBit) != 0) {
        const std::uint32_t index = value & 0xFFu;
        if (index >= kSystemColors.size()) {
            return QColor(Qt::black);
        }
        const SystemColor &system = kSystemColors[index];
        if (system.role) {
            return palette.color(QPalette::Active, *system.role);
        }
        return QColor(system.windowsDefault);
    }
    const auto red = static_cast<int>(value & 0xFFu);
    const auto green = static_cast<int>((value >> 8) & 0xFFu);
    const auto blue = static_cast<int>((value >> 16) & 0xFFu);
    return QColor(red, green, blue);
}

} // namespace platform
