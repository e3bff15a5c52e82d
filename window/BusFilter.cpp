#include "window/BusFilter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace window {

namespace {

// The name the toolkit's bridge gives its connection to the accessibility
// bus, and the path below which it answers for every accessible object.
const QString kBusName = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// AT-SPI's bit for an entry that is not valid, in the second word of a state set.
constexpr int kInvalidEntry = 36;
// How long a call to the process itself may take (milliseconds): none
// leaves it, so it is answered at once or not at all.
constexpr int kOwnCallBound = 1000;

// What the methods whose arguments the bridge reads take, as the bus's own
// description of them has it. The bridge reads them without a look at what
// came: Properties.Get without its arguments crashed the program.
struct Method
{
    std::string_view interface;
    std::string_view member;
    std::string_view signature;
};
constexpr std::array kMethods{
    Method{"org.freedesktop.DBus.Properties", "Get", "ss"},
    Method{"org.freedesktop.DBus.Properties", "GetAll", "s"},
    Method{"org.freedesktop.DBus.Properties", "Set", "ssv"},
    Method{"org.a11y.atspi.Accessible", "GetChildAtIndex", "i"},
    Method{"org.a11y.atspi.Action", "DoAction", "i"},
    Method{"org.a11y.atspi.Action", "GetDescription", "i"},
    Method{"org.a11y.atspi.Action", "GetKeyBinding", "i"},
    Method{"org.a11y.atspi.Action", "GetLocalizedName", "i"},
    Method{"org.a11y.atspi.Action", "GetName", "i"},
    Method{"org.a11y.atspi.Application", "GetLocale", "u"},
    Method{"org.a11y.atspi.Component", "Contains", "iiu"},
    Method{"org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu"},
    Method{"org.a11y.atspi.Component", "GetExtents", "u"},
    Method{"org.a11y.atspi.Component", "GetPosition", "u"},
    Method{"org.a11y.atspi.Component", "ScrollTo", "u"},
    Method{"org.a11y.atspi.Component", "ScrollToPoint", "uii"},
    Method{"org.a11y.atspi.Component", "SetExtents", "iiiiu"},
    Method{"org.a11y.atspi.Component", "SetPosition", "iiu"},
    Method{"org.a11y.atspi.Component", "SetSize", "ii"},
    Method{"org.a11y.atspi.Text", "AddSelection", "ii"},
    Method{"org.a11y.atspi.Text", "GetAttributeRun", "ib"},
    Method{"org.a11y.atspi.Text", "GetAttributeValue", "is"},
    Method{"org.a11y.atspi.Text", "GetAttributes", "i"},
    Method{"org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu"},
    Method{"org.a11y.atspi.Text", "GetCharacterAtOffset", "i"},
    Method{"org.a11y.atspi.Text", "GetCharacterExtents", "iu"},
    Method{"org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu"},
    Method{"org.a11y.atspi.Text", "GetRangeExtents", "iiu"},
    Method{"org.a11y.atspi.Text", "GetSelection", "i"},
    Method{"org.a11y.atspi.Text", "GetText", "ii"},
    Method{"org.a11y.atspi.Text", "GetTextAfterOffset", "iu"},
    Method{"org.a11y.atspi.Text", "GetTextAtOffset", "iu"},
    Method{"org.a11y.atspi.Text", "GetTextBeforeOffset", "iu"},
    Method{"org.a11y.atspi.Text", "RemoveSelection", "i"},
    Method{"org.a11y.atspi.Text", "SetCaretOffset", "i"},
    Method{"org.a11y.atspi.Text", "SetSelection", "iii"},
    Method{"org.a11y.atspi.EditableText", "CopyText", "ii"},
    Method{"org.a11y.atspi.EditableText", "CutText", "ii"},
    Method{"org.a11y.atspi.EditableText", "DeleteText", "ii"},
    Method{"org.a11y.atspi.EditableText", "InsertText", "isi"},
    Method{"org.a11y.atspi.EditableText", "PasteText", "i"},
    Method{"org.a11y.atspi.EditableText", "SetTextContents", "s"},
};

// Whether a call carries what its method takes.
bool wellFormed(const QDBusMessage &message)
{
    const QByteArray interface = message.interface().toUtf8();
    const QByteArray member = message.member().toUtf8();
    const QByteArray signature = message.signature().toUtf8();
    for (const Method &method : kMethods) {
        if (method.interface == std::string_view(interface) &&
            method.member == std::string_view(member)) {
            return method.signature == std::string_view(signature);
        }
    }
    return true;
}

// The object a path names, as the bridge names them: the decimal id the
// toolkit gave its interface.
QAccessibleInterface *objectAt(const QString &path)
{
    if (!path.startsWith(kObjects + u'/')) {
        return nullptr;
    }
    bool number = false;
    const uint id = path.mid(kObjects.size() + 1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

BusFacts &facts()
{
    static BusFacts installed;
    return installed;
}

class BridgeFilter final : public QDBusVirtualObject
{
public:
    explicit BridgeFilter(QDBusVirtualObject *bridge) : m_bridge(bridge) {}

    QString introspect(const QString &path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!m_bridge) {
            return false;
        }
        if (!wellFormed(message)) {
            return connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                                                            QStringLiteral("wrong arguments")));
        }
        const QString &interface = message.interface();
        if (interface == kProperties || interface == kAccessible) {
            return accessible(message, connection);
        }
        if (interface != kText && interface != kEditableText) {
            return m_bridge->handleMessage(message, connection);
        }
        QAccessibleInterface *object = objectAt(message.path());
        QAccessibleTextInterface *text = object ? object->textInterface() : nullptr;
        if (text == nullptr) {
            return m_bridge->handleMessage(message, connection);
        }
        const QString &member = message.member();
        if (interface == kText && member == u"GetRangeExtents") {
            return rangeExtents(*text, message, connection);
        }
        if (interface == kText && member == u"SetCaretOffset") {
            const int offset = message.arguments().at(0).toInt();
            text->setCursorPosition(offset);
            return connection.send(
                message.createReply(offset >= 0 && offset <= text->characterCount()));
        }
        if (interface == kEditableText && member == u"InsertText") {
            return insertText(message, connection);
        }
        return m_bridge->handleMessage(message, connection);
    }

private:
    bool accessible(const QDBusMessage &message, const QDBusConnection &connection)
    {
        QAccessibleInterface *object = objectAt(message.path());
        if (object == nullptr || !object->isValid()) {
            return m_bridge->handleMessage(message, connection);
        }
        const QList<QVariant> arguments = message.arguments();
        if (message.interface() == kProperties && message.member() == u"Get" &&
            arguments.at(0).toString() == kAccessible && arguments.at(1).toString() == u"Locale") {
            QString locale = facts().locale ? facts().locale(*object) : QString();
            if (locale.isEmpty()) {
                locale = QLocale().name();
            }
            return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(locale))));
        }
        if (message.interface() == kAccessible && message.member() == u"GetState" &&
            !m_askingTheBridge && facts().invalidEntry && facts().invalidEntry(*object)) {
            return invalidState(message, connection);
        }
        return m_bridge->handleMessage(message, connection);
    }

    // The bridge's state set, asked for by a call to the connection's own
    // name, which the connection delivers within the process at once, with
    // the invalid entry's bit added.
    bool invalidState(const QDBusMessage &message, const QDBusConnection &connection)
    {
        m_askingTheBridge = true;
        const QDBusMessage answer =
            connection.call(QDBusMessage::createMethodCall(connection.baseService(), message.path(),
                                                           kAccessible, message.member()),
                            QDBus::Block, kOwnCallBound);
        m_askingTheBridge = false;
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) {
            return m_bridge->handleMessage(message, connection);
        }
        auto states = qdbus_cast<QList<uint>>(answer.arguments().at(0));
        if (states.size() != 2) {
            return m_bridge->handleMessage(message, connection);
        }
        states[1] |= 1U << (kInvalidEntry - 32);
        return connection.send(message.createReply(QVariant::fromValue(states)));
    }

    // The message handed on, with arguments of its own: the reply still goes
    // to the call's sender, as the message keeps the call it came with.
    bool handOn(QDBusMessage message, const QList<QVariant> &arguments,
                const QDBusConnection &connection)
    {
        message.setArguments(arguments);
        return m_bridge->handleMessage(message, connection);
    }

    bool rangeExtents(const QAccessibleTextInterface &text, const QDBusMessage &message,
                      const QDBusConnection &connection)
    {
        const QList<QVariant> arguments = message.arguments();
        const int count = text.characterCount();
        const int start = std::clamp(arguments.at(0).toInt(), 0, count);
        const int askedEnd = arguments.at(1).toInt();
        const int end = askedEnd == -1 ? count : std::clamp(askedEnd, 0, count);
        return handOn(message, {start, end, arguments.at(2)}, connection);
    }

    bool insertText(const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QList<QVariant> arguments = message.arguments();
        const QString inserted = arguments.at(1).toString();
        const int length =
            std::clamp(arguments.at(2).toInt(), 0, static_cast<int>(inserted.size()));
        return handOn(message, {arguments.at(0), inserted, length}, connection);
    }

    QPointer<QDBusVirtualObject> m_bridge;
    bool m_askingTheBridge = false;
};

// Takes the bridge's place on the bus, and hands it what it does not answer.
void stepInFront()
{
    QDBusConnection bus(kBusName);
    if (!bus.isConnected()) {
        return;
    }
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(kObjects));
    if (bridge == nullptr || dynamic_cast<BridgeFilter *>(bridge) != nullptr) {
        return;
    }
    auto filter = std::make_unique<BridgeFilter>(bridge);
    bus.unregisterObject(kObjects);
    if (!bus.registerVirtualObject(kObjects, filter.get(), QDBusConnection::SubPath)) {
        bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
        return;
    }
    // The bridge owns it, and so it lives as long as the bridge.
    filter.release()->setParent(bridge);
}

// The bridge comes onto the bus right after it says that it is active.
class BridgeWatch final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active) {
            QTimer::singleShot(0, QCoreApplication::instance(), &stepInFront);
        }
    }
};

} // namespace

void installBusFilter(BusFacts facts)
{
    window::facts() = std::move(facts);
    static BridgeWatch watch;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace window
