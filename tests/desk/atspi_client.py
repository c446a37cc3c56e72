#!/usr/bin/python3
"""Talks to the running window over the accessibility bus, as a screen reader does.

  atspi_client.py [--window TITLE] COMMAND ...   (the main window "Tarnholt" by default)
  atspi_client.py names              the names of the window's children, one a line
  atspi_client.py roles              "role<TAB>name" of each child
  atspi_client.py tree               "role<TAB>name" of every descendant (a message box's buttons)
  atspi_client.py do NAME            runs the default action of the child (else descendant) named NAME
  atspi_client.py value NAME [VALUE] prints (or sets) the value of the child named NAME
  atspi_client.py windows            the names of the application's windows

The application is the one named "Tarnholt"; its main window is the one named "Tarnholt".
Exits 3 when the application or the child is not (yet) on the bus, so callers can poll.
"""
import sys

import pyatspi


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name in ("Tarnholt", "tarnholt"):
            return app
    sys.exit(3)


def main_window(app, title):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == title:
            return window
    sys.exit(3)


def children(window):
    return [window.getChildAtIndex(i) for i in range(window.childCount)]


def descendants(window):
    for c in children(window):
        if c is None:
            continue
        yield c
        yield from descendants(c)


def child(window, name):
    for c in children(window):
        if c is not None and c.name == name:
            return c
    for c in descendants(window):
        if c.name == name:
            return c
    print(f"no child named {name!r}", file=sys.stderr)
    sys.exit(3)


def main():
    args = sys.argv[1:]
    title = "Tarnholt"
    if args[0] == "--window":
        title, args = args[1], args[2:]
    command, args = args[0], args[1:]
    app = application()
    if command == "windows":
        for i in range(app.childCount):
            print(app.getChildAtIndex(i).name)
        return
    window = main_window(app, title)
    if command == "names":
        for c in children(window):
            print(c.name)
    elif command == "roles":
        for c in children(window):
            print(f"{c.getRoleName()}\t{c.name}")
    elif command == "tree":
        for c in descendants(window):
            print(f"{c.getRoleName()}\t{c.name}")
    elif command == "do":
        action = child(window, args[0]).queryAction()
        if action.nActions < 1 or not action.doAction(0):
            sys.exit(1)
    elif command == "value":
        value = child(window, args[0]).queryValue()
        if len(args) > 1:
            value.currentValue = float(args[1])
        print(int(value.currentValue))
    else:
        sys.exit(2)


if __name__ == "__main__":
    main()
