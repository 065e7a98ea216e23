#!/usr/bin/python3
# A screen reader's view of the demonstration, through the accessibility bus. Run inside a
# session bus of its own (dbus-run-session) on a display: starts the accessibility bus and the
# demonstration, prints the first page's tree, clicks "Standard features" by its action and
# prints the events that follow, then opens "Introduction" and presses Tab twice, printing the
# focus events of each press, and last gives the focus to another window (xmessage) and back,
# printing the window events. It prints what it sees; the test that runs it judges.
#   screen_reader.py DEMO XDOTOOL BUS_LAUNCHER [extents]
# With "extents" it ends after the tree and the places of the form and an entry.
import os
import shutil
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

# The model's order of states, as the headless tree prints them.
STATE_ORDER = ["enabled", "sensitive", "focusable", "focused", "visible", "showing", "pressed", "checkable",
               "checked", "indeterminate", "selectable", "selected", "editable", "read-only", "single-line",
               "multi-line", "modal", "active", "default"]


def state_names(acc):
    return {pyatspi.stateToString(s).replace(" ", "-") for s in acc.getState().getStates()}


def states(acc):
    names = state_names(acc)
    return " ".join([n for n in STATE_ORDER if n in names] + sorted(names - set(STATE_ORDER)))


def line(acc):
    return '%s "%s" [%s]' % (acc.getRoleName(), acc.name, states(acc))


def tree(acc, depth, out):
    if depth > 0 and "showing" not in state_names(acc):
        return
    out.append("  " * depth + line(acc))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            tree(child, depth + 1, out)


def find(acc, role, name):
    if acc.getRoleName() == role and acc.name == name:
        return acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        found = child is not None and find(child, role, name)
        if found:
            return found
    return None


def pump(seconds, until=None):
    """Serves the bus's messages for up to `seconds`, or until `until()` is true."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until and until():
            return True
        time.sleep(0.01)
    return bool(until and until())


def accessibility_bus_up():
    """True once the launcher owns its name on the session bus."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, 1000, None)
    return reply.unpack()[0]


def main():
    demo_path, xdotool, launcher = sys.argv[1:4]
    only_extents = sys.argv[4:] == ["extents"]
    # The whole run is bounded whatever hangs; the programs it started end with it.
    def late(signum, frame):
        raise TimeoutError("the screen reader's run took too long")
    signal.signal(signal.SIGALRM, late)
    signal.alarm(90)
    bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    demo = None
    try:
        if not pump(20, accessibility_bus_up):
            print("the accessibility bus did not start")
            return 1
        demo = subprocess.Popen([demo_path], stdout=subprocess.DEVNULL)
        app = None
        def found():
            nonlocal app
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.get_process_id() == demo.pid and a.childCount > 0:
                    app = a
                    return True
            return False
        if not pump(20, found):
            print("no application of the demonstration on the bus")
            return 1
        form = app.getChildAtIndex(0)
        if not pump(10, lambda: find(form, "panel", "WySpeedButton - Why I made it")):
            print("no title panel")
            return 1

        print("tree")
        lines = []
        tree(app, 0, lines)
        print("\n".join(lines))
        print("end tree")
        for what, acc in (("form", form), ("entry", find(form, "toggle button", "Standard features"))):
            x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print("extents %s %d %d %d %d" % (what, x, y, w, h))
        # Where the X server has the window, to compare with.
        ids = subprocess.run([xdotool, "search", "--onlyvisible", "--name", "^Form2$"], capture_output=True,
                             text=True).stdout.split()
        if ids:
            shell = subprocess.run([xdotool, "getwindowgeometry", "--shell", ids[0]], capture_output=True,
                                   text=True).stdout
            g = dict(l.split("=", 1) for l in shell.split() if "=" in l)
            print("extents window %s %s %s %s" % (g.get("X"), g.get("Y"), g.get("WIDTH"), g.get("HEIGHT")))
        if only_extents:
            return 0

        events = []
        def heard(e):
            try:
                what = line(e.source) if e.source is not None else "?"
            except Exception:  # a source gone meanwhile
                what = "(gone)"
            events.append("%s %s %d" % (e.type, what, e.detail1))
        kinds = ["object:state-changed", "object:property-change:accessible-name", "focus:",
                 "object:children-changed", "window:activate", "window:deactivate"]
        pyatspi.Registry.registerEventListener(heard, *kinds)
        pump(0.5)

        entry = find(form, "toggle button", "Standard features")
        action = entry.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        print("actions %s" % ",".join(names))
        print("click %s" % action.doAction(names.index("click")))
        renamed = lambda: any("accessible-name" in e and "Standard features" in e for e in events)
        pump(5, renamed)
        pump(0.5)
        print("events of the page switch")
        print("\n".join(events))
        print("end events")
        title = find(form, "panel", "WySpeedButton - Standard features")
        print("after title %s" % (line(title) if title else "none"))
        print("after entry %s" % line(entry))
        print("after old %s" % line(find(form, "toggle button", "Why I made it")))

        intro = find(form, "toggle button", "Introduction")
        intro_action = intro.queryAction()
        intro_action.doAction(0)
        pump(5, lambda: find(form, "panel", "WySpeedButton - Introduction"))
        pump(0.5)
        window = subprocess.run([xdotool, "search", "--onlyvisible", "--name", "^Form2$"], capture_output=True,
                                text=True).stdout.split()
        if window:
            subprocess.run([xdotool, "windowfocus", "--sync", window[0]], capture_output=True)
        for press in (1, 2):
            del events[:]
            subprocess.run([xdotool, "key", "Tab"], capture_output=True)
            pump(5, lambda: any(e.startswith("focus:") for e in events))
            pump(0.3)
            for e in events:
                if e.startswith("focus:") or e.startswith("object:state-changed:focused"):
                    print("tab %d %s" % (press, e))
        # Another program's window takes the focus and gives it back: the form is deactivated,
        # then activated.
        del events[:]
        other = subprocess.Popen([shutil.which("xmessage") or "xmessage", "-name", "other", "other"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            found = []
            def shown():
                found[:] = subprocess.run([xdotool, "search", "--onlyvisible", "--name", "^other$"],
                                          capture_output=True, text=True).stdout.split()
                return bool(found)
            if pump(5, shown):
                subprocess.run([xdotool, "windowfocus", "--sync", found[0]], capture_output=True)
                pump(3, lambda: any(e.startswith("window:deactivate") for e in events))
                subprocess.run([xdotool, "windowfocus", "--sync", window[0]], capture_output=True)
                pump(3, lambda: any(e.startswith("window:activate") for e in events))
            for e in events:
                if e.startswith("window:"):
                    print("focus elsewhere %s" % e)
        finally:
            other.kill()
            other.wait()
        print("done")
        return 0
    finally:
        if demo:
            demo.terminate()
            try:
                demo.wait(5)
            except subprocess.TimeoutExpired:
                demo.kill()
        bus.terminate()
        try:
            bus.wait(5)
        except subprocess.TimeoutExpired:
            bus.kill()


if __name__ == "__main__":
    sys.exit(main())
