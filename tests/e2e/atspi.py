#!/usr/bin/python3
"""Reads and drives the program through the accessibility bus, as a screen
reader does.

    atspi.py tree PID          checks the program's accessibility tree
    atspi.py texts PID         prints the seven boxes' texts, one a line
    atspi.py descriptions PID  prints the seven boxes' descriptions, one a line
    atspi.py labels PID        prints the names of PID's labels, one a line
    atspi.py focused PID       prints the name of the object with the focus
    atspi.py press PID NAME    runs the press action of the button NAME
    atspi.py settext PID BOX TEXT
                               sets the text of the box captioned BOX to
                               TEXT (with printf's escapes), as a dictation
                               tool does
    atspi.py insert PID BOX OFFSET TEXT
                               inserts TEXT into the box captioned BOX
                               before the character at OFFSET
    atspi.py tooltip PID       prints the text of PID's tool tip that shows
    atspi.py keys PID          prints each push button's name and the key of
                               its press action, one a line
    atspi.py menu PID          prints "ready", then waits up to 15 s for a
                               menu of PID to show and prints its items,
                               one a line, without their shortcuts
    atspi.py spoken PID        prints for each of the seven boxes, one a
                               line: its name, its locale, its text, its
                               text's language and "invalid" for an
                               invalid entry, joined by "|"
    atspi.py locales PID       prints the locale of every object of the
                               window: "ROLE NAME: LOCALE", one a line
    atspi.py hostile PID       makes the calls a hostile client would on
                               the Net box's text interfaces, each checked
                               for its answer and for coming within
                               seconds; ends with the caret put at INT_MIN
                               through a reversed selection
"""
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

BOXES = ["Net", "Brut", "Stopaj", "Ajans servisi", "Ara toplam", "Kdv", "GEN.TOPLAM"]


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    sys.exit(f"no application of process {pid} on the accessibility bus")


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def of_role(nodes, role):
    return [node for node in nodes if node.getRole() == role]


def boxes(app):
    texts = {n.name: n for n in of_role(descendants(app), pyatspi.ROLE_TEXT)}
    return [texts[name] for name in BOXES]


def check_tree(app):
    nodes = list(descendants(app))
    faults = []
    frames = of_role(app, pyatspi.ROLE_FRAME)
    if [f.name for f in frames] != ["Tovel Ajans"]:
        faults.append(f"the frames are {[f.name for f in frames]}, not one named Tovel Ajans")
    texts = sorted(n.name for n in of_role(nodes, pyatspi.ROLE_TEXT))
    if texts != sorted(BOXES):
        faults.append(f"the text boxes are {texts}")
    buttons = {n.name: actions(n) for n in of_role(nodes, pyatspi.ROLE_PUSH_BUTTON)}
    if buttons != {"Kapat": ["Press"], "Temizle": ["Press"]}:
        faults.append(f"the push buttons and their actions are {buttons}")
    links = [(n.name, actions(n)) for n in of_role(nodes, pyatspi.ROLE_LINK)]
    # The keyboard reaches the link, so it can be given the focus as well.
    if len(links) != 1 or links[0][1] != ["SetFocus", "Press"]:
        faults.append(f"the links are {links}")
    images = [n.name for n in of_role(nodes, pyatspi.ROLE_IMAGE)]
    if images != ["Tovel Ajans"]:
        faults.append(f"the pictures are {images}, not the logo alone")
    for node in nodes:
        if not node.name.strip():
            faults.append(f"an unnamed {node.getRoleName()}")
        if node.getRole() == pyatspi.ROLE_FILLER:
            faults.append(f"a filler named {node.name!r}")
    for fault in faults:
        print(f"FAIL: {fault}")
    if faults:
        sys.exit(1)
    print(f"{len(nodes)} objects, each named")


# A popup menu or a tool tip is no child of the application on the bus: a
# screen reader meets it through the event that it shows. Prints what
# `read` makes of the first one of `role` that shows.
def print_next_shown(pid, role, read):
    shown = []

    def on_showing(event):
        window = event.source
        if (event.detail1 == 1 and window.getRole() == role
                and window.get_process_id() == pid):
            shown.extend(read(window))
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add_seconds(15, pyatspi.Registry.stop)
    print("ready", flush=True)
    pyatspi.Registry.start()
    if not shown:
        sys.exit(f"no {pyatspi.Role(role)} of process {pid} showed")
    for line in shown:
        print(line)


# The toolkit announces no tool tip as it shows (a screen reader would read
# it twice), so the application's windows are asked afresh.
def print_tool_tip(pid):
    app = application(pid)
    app.clearCache()
    for index in range(app.childCount):
        node = app.getChildAtIndex(index)
        if node.getRole() == pyatspi.ROLE_TOOL_TIP:
            print(node.name)
            return
    sys.exit(f"no tool tip of process {pid} shows among its {app.childCount} windows")


INT_MIN, INT_MAX = -2**31, 2**31 - 1
WORD, SENTENCE, LINE, CHAR = (pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                              pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_CHAR)


# A call as no library would make it: its arguments left out.
def raw_call(box, interface, method):
    address = Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    bus.call_sync(box.app.bus_name, box.path, interface, method, None, None,
                  Gio.DBusCallFlags.NONE, 5000, None)


def hostile(app):
    box = boxes(app)[0]
    text = box.queryText()
    editable = box.queryEditableText()
    faults = []

    def call(label, function, expected=None):
        started = time.monotonic()
        try:
            result = function()
        except Exception as error:  # a call not answered, or answered with an error
            faults.append(f"{label}: {error}")
            return None
        took = time.monotonic() - started
        print(f"{label} -> {result!r} in {took:.2f} s")
        if took > 3:
            faults.append(f"{label} took {took:.1f} s")
        if expected is not None and result != expected:
            faults.append(f"{label} gave {result!r}, not {expected!r}")
        return result

    def contents():
        return text.getText(0, -1)

    def edit(label, function, expected):
        editable.setTextContents("12")
        call(label, function)
        call(f"  the text after {label}", contents, expected)

    editable.setTextContents("12")
    call("GetText(INT_MIN, INT_MAX)", lambda: text.getText(INT_MIN, INT_MAX), "12")
    call("GetText(-2, 1)", lambda: text.getText(-2, 1), "1")
    call("GetText(2, INT_MIN)", lambda: text.getText(2, INT_MIN), "")
    for start, end in [(0, INT_MAX), (INT_MAX, INT_MAX), (INT_MIN, INT_MAX), (-2, 3)]:
        extents = call(f"GetRangeExtents({start}, {end})",
                       lambda: text.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS))
        if start <= 0 and extents is not None and extents[2] <= 0:
            faults.append(f"GetRangeExtents({start}, {end}) covers no character: {extents}")
    call("GetRangeExtents(INT_MAX, INT_MIN)",
         lambda: text.getRangeExtents(INT_MAX, INT_MIN, pyatspi.DESKTOP_COORDS))
    call("CaretOffset", lambda: text.caretOffset, 2)
    for boundary, boundary_name in [(WORD, "WORD"), (SENTENCE, "SENTENCE"), (LINE, "LINE")]:
        for offset in [-2, -1, 2, 3, 0, INT_MIN, INT_MAX]:
            call(f"GetTextAtOffset({offset}, {boundary_name})",
                 lambda: tuple(text.getTextAtOffset(offset, boundary)), ("12", 0, 2))
            call(f"GetTextBeforeOffset({offset}, {boundary_name})",
                 lambda: text.getTextBeforeOffset(offset, boundary))
            call(f"GetTextAfterOffset({offset}, {boundary_name})",
                 lambda: text.getTextAfterOffset(offset, boundary))
    call("GetTextAtOffset(2, CHAR)", lambda: tuple(text.getTextAtOffset(2, CHAR)), ("", 2, 2))
    call("GetTextAtOffset(-2, CHAR)", lambda: tuple(text.getTextAtOffset(-2, CHAR)), ("", 2, 2))
    call("GetTextAtOffset(INT_MIN, CHAR)", lambda: tuple(text.getTextAtOffset(INT_MIN, CHAR)),
         ("", 0, 0))
    call("GetCharacterAtOffset(INT_MIN)", lambda: text.getCharacterAtOffset(INT_MIN), 0)
    call("GetCharacterExtents(INT_MAX)",
         lambda: text.getCharacterExtents(INT_MAX, pyatspi.DESKTOP_COORDS))
    call("GetAttributeRun(INT_MAX)", lambda: tuple(text.getAttributeRun(INT_MAX, False))[1:], (0, 2))
    call("SetSelection(0, 1, INT_MIN)", lambda: text.setSelection(0, 1, INT_MIN))
    call("  selections", text.getNSelections, 0)
    call("AddSelection(2, INT_MIN)", lambda: text.addSelection(2, INT_MIN))
    call("AddSelection(INT_MIN, INT_MAX)", lambda: text.addSelection(INT_MIN, INT_MAX), True)
    call("  the selection", lambda: tuple(text.getSelection(0)), (0, 2))
    call("SetCaretOffset(99)", lambda: text.setCaretOffset(99), False)
    call("  the caret", lambda: text.caretOffset, 2)
    call("SetCaretOffset(-1)", lambda: text.setCaretOffset(-1), False)
    call("SetCaretOffset(1)", lambda: text.setCaretOffset(1), True)
    call("  the caret", lambda: text.caretOffset, 1)
    edit("DeleteText(-2, 0)", lambda: editable.deleteText(-2, 0), "12")
    edit("DeleteText(1, INT_MIN)", lambda: editable.deleteText(1, INT_MIN), "12")
    edit("DeleteText(INT_MIN, INT_MAX)", lambda: editable.deleteText(INT_MIN, INT_MAX), "")
    edit("CutText(-3, 1)", lambda: editable.cutText(-3, 1), "2")
    # The clipboard now holds what was cut.
    edit("PasteText(40)", lambda: editable.pasteText(40), "121")
    edit("InsertText(INT_MAX, '9', 1)", lambda: editable.insertText(INT_MAX, "9", 1), "129")
    edit("InsertText(16, '9', 1)", lambda: editable.insertText(16, "9", 1), "129")
    edit("InsertText(INT_MIN, '9', INT_MAX)", lambda: editable.insertText(INT_MIN, "9", INT_MAX),
         "912")
    edit("InsertText(1, '9\\x015', 3)", lambda: editable.insertText(1, "9\x015", 3), "192")
    editable.setTextContents("")
    call("InsertText(0, '5', 24)", lambda: editable.insertText(0, "5", 24))
    call("  the text", contents, "5")
    for interface, method in [("org.a11y.atspi.Text", "GetText"),
                              ("org.a11y.atspi.Text", "GetRangeExtents"),
                              ("org.a11y.atspi.EditableText", "InsertText"),
                              ("org.freedesktop.DBus.Properties", "Get"),
                              ("org.a11y.atspi.Accessible", "GetChildAtIndex"),
                              ("org.a11y.atspi.Action", "GetName"),
                              ("org.a11y.atspi.Component", "GetExtents")]:
        try:
            raw_call(box, interface, method)
            faults.append(f"{method} without arguments was answered as if it had them")
        except GLib.Error as error:
            print(f"{method} without arguments -> {error.message}")
            if "InvalidArgs" not in error.message:
                faults.append(f"{method} without arguments was not refused: {error.message}")
    call("  the text", contents, "5")
    editable.setTextContents("12")
    call("SetSelection(0, 2, INT_MIN)", lambda: text.setSelection(0, 2, INT_MIN))
    call("  the caret", lambda: text.caretOffset, 2)
    for fault in faults:
        print(f"FAIL: {fault}")
    if faults:
        sys.exit(1)


def unescaped(text):
    """TEXT as printf's %b gives it: \\r, \\n, \\x20."""
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape")


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "menu":
        print_next_shown(pid, pyatspi.ROLE_POPUP_MENU,
                         lambda menu: [item.name.split("\t")[0] for item in menu if item.name])
        return
    if command == "tooltip":
        print_tool_tip(pid)
        return
    app = application(pid)
    if command == "tree":
        check_tree(app)
    elif command == "texts":
        for box in boxes(app):
            text = box.queryText()
            print(text.getText(0, text.characterCount))
    elif command == "descriptions":
        for box in boxes(app):
            print(box.description)
    elif command == "spoken":
        for box in boxes(app):
            text = box.queryText()
            attributes, _, _ = text.getAttributeRun(0, False)
            language = dict(a.split(":", 1) for a in attributes).get("language", "")
            invalid = box.getState().contains(pyatspi.STATE_INVALID_ENTRY)
            print("|".join([box.name, box.get_object_locale(), text.getText(0, -1), language,
                            "invalid" if invalid else ""]))
    elif command == "locales":
        for node in descendants(app):
            print(f"{node.getRoleName()} {node.name}: {node.get_object_locale()}")
    elif command == "hostile":
        hostile(app)
    elif command == "labels":
        for node in of_role(descendants(app), pyatspi.ROLE_LABEL):
            print(node.name)
    elif command == "focused":
        for node in descendants(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(node.name)
    elif command == "keys":
        for node in of_role(descendants(app), pyatspi.ROLE_PUSH_BUTTON):
            print(f"{node.name} {node.queryAction().getKeyBinding(0)}")
    elif command == "press":
        buttons = [n for n in of_role(descendants(app), pyatspi.ROLE_PUSH_BUTTON)
                   if n.name == sys.argv[3]]
        if not buttons:
            sys.exit(f"no push button named {sys.argv[3]}")
        action = buttons[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if not action.doAction(names.index("Press")):
            sys.exit(f"{sys.argv[3]} refused its press action")
    elif command in ("settext", "insert"):
        named = [box for box in boxes(app) if box.name == sys.argv[3]]
        if not named:
            sys.exit(f"no box named {sys.argv[3]}")
        editable = named[0].queryEditableText()
        if command == "settext":
            done = editable.setTextContents(unescaped(sys.argv[4]))
        else:
            text = unescaped(sys.argv[5])
            done = editable.insertText(int(sys.argv[4]), text, len(text))
        if not done:
            sys.exit(f"{sys.argv[3]} refused the edit")
    else:
        sys.exit(f"unknown command {command}")


main()
