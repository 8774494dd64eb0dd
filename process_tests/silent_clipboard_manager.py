#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Stands in for a desktop's clipboard manager that takes its time: it owns
the CLIPBOARD_MANAGER selection, as a manager does, and answers nothing. A
program ending on the screen while it owns a selection offers it to the
manager first, and waits for an answer.

Prints "ready" once it owns the selection; runs for SECONDS (default 60).
Usage: silent_clipboard_manager.py [SECONDS]   (DISPLAY names the screen)
"""
import ctypes
import ctypes.util
import sys
import time


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = (
        [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4
        + [ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong])
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.c_ulong, ctypes.c_ulong]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display),
                                     0, 0, 1, 1, 0, 0, 0)
    manager = x11.XInternAtom(display, b"CLIPBOARD_MANAGER", 0)
    x11.XSetSelectionOwner(display, manager, window, 0)
    if x11.XGetSelectionOwner(display, manager) != window:
        sys.exit("could not take the CLIPBOARD_MANAGER selection")
    print("ready", flush=True)
    time.sleep(float(sys.argv[1]) if len(sys.argv) > 1 else 60)


if __name__ == "__main__":
    main()
