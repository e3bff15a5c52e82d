#!/usr/bin/python3
"""Reads and drives the program through the accessibility bus, as a screen
reader does.

    atspi.py tree PID          checks the program's accessibility tree
    atspi.py texts PID         prints the seven boxes' texts, one a line
    atspi.py descriptions PID  prints the seven boxes' descriptions, one a line
    atspi.py labels PID        prints the names of PID's labels, one a line
    atspi.py focused PID       prints the name of the object with the focus
    atspi.py press PID NAME    runs the press action of the button NAME
    atspi.py tooltip PID       prints the text of PID's tool tip that shows
    atspi.py keys PID          prints each push button's name and the key of
                               its press action, one a line
    atspi.py menu PID          prints "ready", then waits up to 15 s for a
                               menu of PID to show and prints its items,
                               one a line, without their shortcuts
"""
import sys

import pyatspi
from gi.repository import GLib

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
    else:
        sys.exit(f"unknown command {command}")


main()
