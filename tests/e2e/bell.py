#!/usr/bin/python3
"""Counts the X server's bell, as the XKB extension reports it.

    bell.py    prints "ready", then a line "bell" for every bell rung on
               the display, by any client, until it is ended

Each ring of the core bell (XBell, which Qt's QApplication::beep() asks
for) is an XkbBellNotify event on the server's core keyboard. libX11 holds
the XKB client; python-xlib has no XKB, so it is reached with ctypes.
"""
import ctypes
import ctypes.util
import sys

XKB_USE_CORE_KBD = 0x0100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << 8


class XkbAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int),
                ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p),
                ("time", ctypes.c_ulong),
                ("xkb_type", ctypes.c_int),
                ("device", ctypes.c_uint)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xkb", XkbAnyEvent), ("pad", ctypes.c_long * 24)]


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
    x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    major, minor = ctypes.c_int(1), ctypes.c_int(0)
    if not x11.XkbQueryExtension(display, ctypes.byref(opcode), ctypes.byref(event_base),
                                 ctypes.byref(error_base), ctypes.byref(major),
                                 ctypes.byref(minor)):
        sys.exit("the X server has no XKB")
    x11.XkbSelectEvents(display, XKB_USE_CORE_KBD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
    x11.XSync(display, 0)
    print("ready", flush=True)
    event = XEvent()
    while True:
        x11.XNextEvent(display, ctypes.byref(event))
        if event.type == event_base.value and event.xkb.xkb_type == XKB_BELL_NOTIFY:
            print("bell", flush=True)


main()
