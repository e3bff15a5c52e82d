#!/usr/bin/python3
"""A client on the accessibility bus that reads back what a screen reader
reads on each event it is sent: the source's name, its role, its whole text,
the caret and the character at it. It counts, for each process, the events
it was sent and the calls it made back, and answers on standard output:

    ready                          once it listens
    count PID -> count PID EVENTS CALLS   (totals since it started)

It ends when its standard input closes. bench/a11y runs it; it takes the
accessibility bus from the session bus in its environment.
"""
import os
import sys
from collections import defaultdict

import pyatspi
from gi.repository import GLib

# What a screen reader listens to; the bridge sends only what someone listens to.
EVENTS = [
    "object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
    "object:text-attributes-changed", "object:property-change", "object:state-changed",
    "object:children-changed", "object:value-changed", "object:visible-data-changed",
    "object:active-descendant-changed", "window:activate", "window:deactivate",
]

events = defaultdict(int)
calls = defaultdict(int)


def read_back(event):
    source = event.source
    try:
        pid = source.get_process_id()
    except Exception:
        return
    events[pid] += 1
    try:
        source.name
        calls[pid] += 1
        source.getRole()
        calls[pid] += 1
        text = source.queryText()
    except Exception:
        return
    try:
        text.getText(0, -1)
        calls[pid] += 1
        caret = text.caretOffset
        calls[pid] += 1
        text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_CHAR)
        calls[pid] += 1
    except Exception:
        pass


def command(fd, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    words = line.split()
    if len(words) == 2 and words[0] == "count":
        pid = int(words[1])
        print(f"count {pid} {events[pid]} {calls[pid]}", flush=True)
    return True


def main():
    pyatspi.Registry.registerEventListener(read_back, *EVENTS)
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, command)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
